#pragma once

#include "engine/ui/Control.h"

namespace plink {

// A check box: each click switches it on or off.
class Toggle : public Control {
public:
    // Raises OnValueChanged if that is a change.
    void SetOn(bool on);
    bool IsOn() const { return m_On; }

    // Shown while it is on.
    Handle<SceneObject> m_Checkmark;
    Event<bool> OnValueChanged;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    void ShowValue();

    bool m_On = false;
};

} // namespace plink
