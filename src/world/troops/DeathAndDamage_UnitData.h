#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

enum class DeathFeedback { NONE, DESPAWN, FX_AND_DESPAWN, HIDE_VISUAL_PLAY_FX_SOUND_AND_DESPAWN };

// How a unit goes when it is destroyed: its effects, its sound and its removal.
class DeathAndDamage_UnitData : public Component {
public:
    // Does what the feedback type says. A unit that sounds is removed once it has been heard out.
    void TriggerDeathFeedback();
    void PlayDeathFX();
    void PlayDeathSound();
    void HideVisual();
    void TriggerDeathFXAndHideVisual();

    DeathFeedback m_FeedbackType = DeathFeedback::NONE;
    ObjectTemplate m_UniqueHitFX;
    ObjectTemplate m_DeathFX;
    // Turned with the unit, but not scaled.
    Vec3 m_DeathFXOffsets{0.0f};
    bool m_SearchForChildRenderer = false;
    bool m_RandomYRotation = true;

private:
    void OnFrame() override;

    bool m_DeathProcessStarted = false;
};

} // namespace plink
