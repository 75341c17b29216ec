/*
 * Passes label operations on to the Text in m_DefaultText. On sets that handle, and the text and
 * colour methods use it without a check, so it has to be set before they are called. The overloads
 * that take a number turn it into decimal digits and end in the string overload, while SetActive
 * switches the whole object.
 */
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

#include "engine/ui/Text.h"

namespace plink {

UI_TextmeshWithUnderlay& UI_TextmeshWithUnderlay::On(Text& text) {
    // Each call adds another component to the text's object, so keep the returned label instead of
    // calling this again.
    auto& label = text.Owner().Add<UI_TextmeshWithUnderlay>();
    label.m_DefaultText = text;
    return label;
}

void UI_TextmeshWithUnderlay::Initialise() {
    if (!textId.empty())
        SetText(textId);
}

void UI_TextmeshWithUnderlay::SetText(const std::string& text) {
    m_DefaultText->SetText(text);
}

void UI_TextmeshWithUnderlay::SetText(int value) {
    SetText(std::to_string(value));
}

void UI_TextmeshWithUnderlay::SetText(int value, Color textColor) {
    SetText(value);
    SetTextColours(textColor);
}

void UI_TextmeshWithUnderlay::SetTextColours(Color color) {
    m_DefaultText->SetColor(color);
}

void UI_TextmeshWithUnderlay::SetTextAlpha(float alpha) {
    m_DefaultText->SetAlpha(alpha);
}

void UI_TextmeshWithUnderlay::CrossFadeColor(Color targetColor, float duration, bool useAlpha) {
    m_DefaultText->CrossFadeTint(targetColor, duration, useAlpha);
}

void UI_TextmeshWithUnderlay::SetActive(bool isEnable) {
    Owner().SetActive(isEnable);
}

bool UI_TextmeshWithUnderlay::IsActiveSelf() const {
    return Owner().IsActiveSelf();
}

} // namespace plink
