#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Text;

// The label of nearly every screen: a fixed set of operations on one text of the toolkit.
class UI_TextmeshWithUnderlay : public Component {
public:
    // Adds one to the text's object:  m_NameText = UI_TextmeshWithUnderlay::On(kit::AddLabel(...));
    static UI_TextmeshWithUnderlay& On(Text& text);

    // Shows textId as it stands, without a translation, unless it is empty.
    void Initialise();

    void SetText(const std::string& text);
    void SetText(int value);
    void SetText(int value, Color textColor);
    void SetTextColours(Color color);
    void SetTextAlpha(float alpha);
    // Fades the tint, which multiplies the text's colour.
    void CrossFadeColor(Color targetColor, float duration, bool useAlpha = true);

    void SetActive(bool isEnable);
    bool IsActiveSelf() const;

    Handle<Text> m_DefaultText;
    std::string textId;
};

} // namespace plink
