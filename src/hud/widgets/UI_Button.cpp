/*
 * Keeps handles to a button's backing, icon and label and sends changes of picture, text and tint
 * through them. SetParts fills the handles, and the other methods skip a part whose handle is
 * empty.
 */
#include "hud/widgets/UI_Button.h"

namespace plink {

namespace {

void Show(const Handle<Image>& image, const Picture& picture) {
    if (image && picture)
        image->SetPicture(picture);
}

// The current picture is stored before it can be replaced, and a stored one is not overwritten.
// Toggling with true, true, false therefore ends on the original, where storing at each call would
// end on the replacement.
void ShowEither(const Handle<Image>& image, Picture& remembered, const Picture& replacement, bool useReplacement) {
    if (image && !remembered)
        remembered = image->GetPicture();
    Show(image, useReplacement ? replacement : remembered);
}

} // namespace

void UI_Button::SetParts(Image* backing, Image* icon, Text* label) {
    Button::SetParts(backing, icon, label);
    backingImage = backing;
    iconImage = icon;
    text = label ? &UI_TextmeshWithUnderlay::On(*label) : nullptr;
}

void UI_Button::OnRemove(const Callback<>& action) {
    // The count is read once, before anything is removed. With three listeners Remove runs three
    // times, which is enough even if all three are this action.
    for (std::size_t left = OnClicked.HandlerCount(); left > 0; --left)
        OnClicked.Remove(action);
}

void UI_Button::SetText(const std::string& caption) {
    if (text)
        text->SetText(caption);
}

void UI_Button::SetTextColor(Color color) {
    if (text)
        text->SetTextColours(color);
}

void UI_Button::ChangeBackingSprite(const Picture& picture) {
    Show(backingImage, picture);
}

void UI_Button::ChangeIconSprite(const Picture& picture) {
    Show(iconImage, picture);
}

void UI_Button::ToggleBackingSprite(bool useReplacement) {
    ShowEither(backingImage, m_SwapBackingImage, replaceBackingImage, useReplacement);
}

void UI_Button::ToggleIconSprite(bool useReplacement) {
    ShowEither(iconImage, m_SwapIconImage, replaceIconImage, useReplacement);
}

void UI_Button::StartColorTween(Color target, bool instant) {
    const float seconds = instant ? 0.0f : m_FadeSeconds;
    for (Image* image : {backingImage.Get(), iconImage.Get()})
        if (image)
            image->CrossFadeTint(target, seconds);
    if (text)
        text->CrossFadeColor(target, seconds);
}

} // namespace plink
