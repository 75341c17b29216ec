#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class FloatingTextFXScript;

// The amount that pops out of a tapped speech bubble or a sunk pirate.
class UI_SpeechBubbleFloatingTextFX : public Component {
public:
    static void Build(SceneObject& root);

    void Init(const std::string& textAmount);

    void OnFrame() override;

    // On a child, which it hides at the end.
    Handle<FloatingTextFXScript> m_FloatingText;
    // For one that is not pooled.
    bool m_DestroyOnAnimEnd = false;
};

} // namespace plink
