#pragma once

#include "engine/ui/Button.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {

// The game's button: its states tint the backing, the icon and the label together, and it can exchange its pictures.
// Make one with the kit, as in kit::AddButton<UI_Button>(...). An operation on a part that it lacks does nothing.
class UI_Button : public Button {
public:
    void SetParts(Image* backing, Image* icon, Text* label) override;

    // Adds a click listener; one that is added twice runs twice.
    void OnClick(Callback<> action) { OnClicked.Add(std::move(action)); }
    // Removes every listener with the same target and method.
    void OnRemove(const Callback<>& action);
    void OnRemoveAll() { OnClicked.Clear(); }

    void SetActive(bool isEnable) { Owner().SetActive(isEnable); }
    void SetText(const std::string& caption);
    void SetText(int value) { SetText(std::to_string(value)); }
    void SetTextColor(Color color);

    // Both ignore an empty picture.
    void ChangeBackingSprite(const Picture& picture);
    void ChangeIconSprite(const Picture& picture);
    // Each shows the replacement, or else the picture that was there at its first call.
    void ToggleBackingSprite(bool useReplacement);
    void ToggleIconSprite(bool useReplacement);

    Handle<UI_TextmeshWithUnderlay> text;
    Handle<Image> backingImage;
    Handle<Image> iconImage;
    Picture replaceBackingImage;
    Picture replaceIconImage;

private:
    void StartColorTween(Color target, bool instant) override;

    Picture m_SwapBackingImage;
    Picture m_SwapIconImage;
};

} // namespace plink
