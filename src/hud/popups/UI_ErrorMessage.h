#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class UI_TextmeshWithUnderlay;
class Widget;

// A short message that floats over the screen for a few seconds, fades and destroys itself.
class UI_ErrorMessage : public Component {
public:
    static void Build(SceneObject& root);

    void Init(const std::string& newMessageText);
    // The pill that holds the text: what shows of it.
    Widget* Pill() const { return m_Pill.Get(); }

    // Seconds until it starts to fade.
    float m_DisplayTimeRemaining = 3.0f;

private:
    void OnFrame() override;

    Handle<UI_TextmeshWithUnderlay> m_Text;
    Handle<Widget> m_Pill;
    // The share of its opacity that it loses in a frame; it grows as the fade goes on.
    float lerpAmount = 0.0f;
};

} // namespace plink
