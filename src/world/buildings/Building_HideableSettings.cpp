#include "world/buildings/Building_HideableSettings.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/SpawnEffect.h"

namespace plink {

void Building_HideableSettings::ShowOnly(const SceneObject* stock, bool hasResources) {
    for (SceneObject* object : {m_HalfFull.Get(), m_Full.Get()})
        if (object)
            object->SetActive(object == stock);
    // A stock that has no object to show leaves the animation as it is.
    if (auto* animator = Owner().Get<Animator>(); animator && (stock || !hasResources))
        animator->SetBool("HasResources", hasResources);
}

void Building_HideableSettings::PlayIncreaseFX() const {
    SpawnEffect(m_IncreaseFX, Owner().Position() + m_IncreaseFXOffsets);
}

} // namespace plink
