/*
 * Puts the advertisement manager and the Gems budget that asks it for readiness on one child
 * object.
 */
#include "services/ads/AdsScene.h"

#include "engine/scene/SceneObject.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ShopAdsDataController.h"

namespace plink {

void AddAds(SceneObject& root) {
    SceneObject& ads = root.AddChild("Ads");
    ads.Add<AdsManager>();
    ads.Add<ShopAdsDataController>();
}

} // namespace plink
