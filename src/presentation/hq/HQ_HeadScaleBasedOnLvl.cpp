/*
 * Sets the scale of its owner from the HQ level, once at start if the user data is ready and again
 * on events for loaded data or a changed level.
 */
#include "presentation/hq/HQ_HeadScaleBasedOnLvl.h"

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "player_data/account/UserAccountManager.h"

namespace plink {

namespace {

constexpr float kFullSizeLevel = 100.0f;

} // namespace

void HQ_HeadScaleBasedOnLvl::OnStart() {
    if (UserAccountManager::HasInstance() && UserAccountManager::Instance()->IsUserDataReady())
        UpdateScale();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &HQ_HeadScaleBasedOnLvl::HandledPlayerDataLoaded);
    GlobalEvents::OnHQLevelChanged.Add(this, &HQ_HeadScaleBasedOnLvl::UpdateScale);
}

void HQ_HeadScaleBasedOnLvl::OnDestroy() {
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &HQ_HeadScaleBasedOnLvl::HandledPlayerDataLoaded);
    GlobalEvents::OnHQLevelChanged.Remove(this, &HQ_HeadScaleBasedOnLvl::UpdateScale);
}

void HQ_HeadScaleBasedOnLvl::UpdateScale() {
    // The cast to float keeps the division from truncating to whole numbers: level 50 gives 0.5,
    // and so a scale of 0.75.
    Owner().SetLocalScale(Lerp(0.5f, 1.0f, float(UserAccountManager::Instance()->GetHQLevel()) / kFullSizeLevel));
}

} // namespace plink
