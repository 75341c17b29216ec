#pragma once

#include "engine/ui/Widget.h"

namespace plink {

// A widget that shows something: the base of Image and Text. It is drawn in its colour times its tint. The colour is
// the screen's to set; the tint is for passing effects, such as the states of a button.
// SetEnabled(false) stops it from being drawn and touched but leaves its children alone.
class Graphic : public Widget {
public:
    void SetColor(Color color) { m_Color = color; }
    Color GetColor() const { return m_Color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    // Moves the tint to the target over that time, or at once for 0.
    void CrossFadeTint(Color target, float seconds, bool includeAlpha = true);
    Color Tint() const;

private:
    Color m_Color = kWhite;
    Color m_TintFrom = kWhite;
    Color m_TintTo = kWhite;
    double m_FadeStart = 0.0;
    float m_FadeSeconds = 0.0f;
};

} // namespace plink
