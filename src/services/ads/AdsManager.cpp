/*
 * Checks that a rewarded advertisement is ready, shows it, and routes its result. ShowRewardedAd
 * keeps the type in m_LastAd and hands the platform a closure that leads to HandleShowResult. That
 * method runs the caller's action and, for a finished advertisement alone, raises the event that
 * carries the type on to its listeners. m_ShowingAd stays set between the two.
 */
#include "services/ads/AdsManager.h"

#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/PlayerUIManager.h"
#include "platform/Platform.h"
#include "platform/services/Advertisements.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

namespace plink {

namespace {

constexpr const char* kPlacement = "rewardedVideo";

} // namespace

void AdsManager::Initialise() {
    Logging::Log("[AdsManager] Initialise");
    ReportDuplicate();
    Platform::Ads().Initialise(std::to_string(m_GooglePlayID));
}

bool AdsManager::IsAdReady() const {
    return Platform::Ads().IsReady(kPlacement);
}

void AdsManager::ShowRewardedAd(AdsType type, ProcessSuccessful successAction, ProcessFailed failedAction) {
    if (!IsAdReady()) {
        Logging::Log("[ShowRewardedAd] " + NameOf(type) + " NOT AVAILABLE");
        PlayerUIManager::Instance()->ShowNoAdsPopup();
        return;
    }
    Logging::Log("[ShowRewardedAd] " + NameOf(type) + " IS READY. Going to Show..");
    // Both members are set before Show, because HandleShowResult reads the one and clears the
    // other.
    m_ShowingAd = true;
    m_LastAd = type;
    Halyard_AnalyticsInterface::WatchAd(type);
    // The actions are captured by value, since references to these parameters would not outlive
    // the method.
    Platform::Ads().Show(kPlacement, {this, [this, successAction, failedAction](AdResult result) {
                                          HandleShowResult(result, successAction, failedAction);
                                      }});
    GlobalEvents::SendAchievementProgressEvent("VIDEO_WATCH", 1);
}

void AdsManager::HandleShowResult(AdResult result, const ProcessSuccessful& successAction,
                                  const ProcessFailed& failedAction) {
    Logging::Log("[HandleShowResult] result: " + NameOf(result));
    if (result == AdResult::Skipped)
        Logging::Log("The ad was skipped before reaching the end.");
    else if (result == AdResult::Finished)
        Logging::Log("The ad was successfully shown.");
    if (result != AdResult::Failed) {
        successAction();
    } else if (failedAction) {
        // Only the failure action is tested before its call, so it alone may be left out.
        failedAction();
    } else {
        Logging::LogError("The ad failed to be shown.");
        PlayerUIManager::Instance()->ShowAdsFailedPopup();
    }
    if (result == AdResult::Finished)
        GlobalEvents::SendAdFinishedEvent(static_cast<int>(m_LastAd));
    // Cleared last, so the actions and the listeners above still find it set.
    m_ShowingAd = false;
}

} // namespace plink
