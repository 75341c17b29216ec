#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace plink {

class Text;

// A text that rises, fades and then hides its object.
class FloatingTextFXScript : public Component {
public:
    // Starts its life again.
    void SetText(std::string_view text);
    // Also shows it and puts it back at its parent's origin, whatever the flag says.
    void SetText(std::string_view text, bool resetPos);
    // False for good once its first life has ended.
    bool IsAlive() const { return m_IsAlive; }

    void OnFrame() override;

    Handle<Text> m_TextLabel;
    float m_FloatSpeed = 1.0f; // units a second
    float m_Lifetime = 0.5f;   // seconds
    // Each text stands up to this many canvas units to one side, so that a quick run of them can be read.
    float m_Scatter = 0.0f;

private:
    float m_TimeElapsed = 0.0f;
    bool m_IsAlive = true;
};

} // namespace plink
