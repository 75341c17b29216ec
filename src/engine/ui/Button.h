#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace plink {

// A control that reports presses and clicks while it is interactable.
class Button : public Control {
public:
    // Tells the button what it is made of; any part may be null. The backing becomes the target image.
    virtual void SetParts(Image* backing, Image* icon, Text* label);
    Image* Backing() const { return m_TargetImage.Get(); }
    Image* Icon() const { return m_Icon.Get(); }
    Text* Label() const { return m_Label.Get(); }

    // A touch has come down on it.
    Event<> OnPressed;
    // That touch has ended, wherever.
    Event<> OnReleased;
    // That touch has ended on the button.
    Event<> OnClicked;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<Image> m_Icon;
    Handle<Text> m_Label;
    bool m_OwesRelease = false;
};

} // namespace plink
