#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace plink {

// One line of text that the player edits. A tap gives it the keyboard; Enter or a touch elsewhere takes the
// keyboard away. What an input method is still composing shows at the caret but is not yet part of the text.
class InputField : public Control {
public:
    // Drops control characters and what exceeds the limit, and raises OnValueChanged if that is a change.
    void SetText(std::string_view text);
    const std::string& GetText() const { return m_Text; }
    // In characters, not bytes; 0 for none. It holds for later changes, and leaves the present text alone.
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }

    void BeginEditing();
    void EndEditing();
    bool IsEditing() const { return m_Editing; }

    // These three are anchored to the left of one parent, which clips them; the label slides to keep the caret in view.
    Handle<Text> m_Label;
    Handle<Widget> m_Caret;
    // Underlines what is being composed.
    Handle<Widget> m_CompositionMark;
    // Shown while the field is empty.
    Handle<Text> m_Placeholder;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsTouchedElsewhere() const;
    void ApplyEditingKeys();
    // Puts the text in place of that many characters, and the caret after it.
    void Replace(int first, int count, std::string_view text);
    void MoveCaret(int index);
    void ShowText();

    std::string m_Text;
    std::u32string m_Characters;
    std::string m_Composition;
    int m_CaretIndex = 0;
    int m_CharacterLimit = 0;
    double m_BlinkStart = 0.0;
    bool m_Editing = false;
};

} // namespace plink
