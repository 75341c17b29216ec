#include "world/buildings/Building_HideableSettings.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/SpawnEffect.h"

namespace plink {

void Building_HideableSettings::ShowOnly(const SceneObject* stock, bool hasResources) {
    for (SceneObject* object : {m_HalfFull.Get(), m_Full.Get()})
        if (object)
            object->SetActive(object == stock);
    // Only a change that an object shows reaches the animation: a stock that has no object of its own, or emptying a
    // building that has none at all, leaves it as it is.
    const bool shown = stock || (!hasResources && (m_HalfFull || m_Full));
    if (auto* animator = Owner().Get<Animator>(); animator && shown)
        animator->SetBool("HasResources", hasResources);
}

void Building_HideableSettings::PlayIncreaseFX() const {
    SpawnEffect(m_IncreaseFX, Owner().Position() + m_IncreaseFXOffsets);
}

} // namespace plink
