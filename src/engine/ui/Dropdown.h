#pragma once

#include "engine/ui/Button.h"

namespace plink {

// Shows one of several options; a click opens the list of them over everything else on the canvas.
class Dropdown : public Control {
public:
    // Selects the first, without a notice.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return m_Options; }
    // Ignores an index that has no option, and raises OnValueChanged if it is a change.
    void SetValue(int index);
    int Value() const { return m_Value; }
    // Empty when there are no options.
    std::string_view SelectedOption() const;

    Handle<Text> m_Caption;
    // Builds the open list below the parent, with a button for each option in their order, and returns its widget.
    std::function<Widget&(SceneObject& parent, const Dropdown&)> m_BuildList;
    Event<int> OnValueChanged;

private:
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Open();
    void Close();
    void ShowValue();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Handle<SceneObject> m_OpenList;
};

} // namespace plink
