#pragma once

#include "foundation/Singleton.h"
#include "services/ads/AdsType.h"

namespace plink {

enum class AdResult;

// The one door to rewarded advertisements. One that is watched to its end raises OnAdFinished, and it is always a
// listener of that event who pays the reward, never the caller.
class AdsManager : public Singleton<AdsManager> {
public:
    using ProcessSuccessful = Callback<>;
    using ProcessFailed = Callback<>;

    bool IsAdReady() const;
    // Tells the player when none is ready, and then calls neither action. The success action follows a skipped
    // advertisement too; without a failure action, a failure is shown in a popup.
    void ShowRewardedAd(AdsType type, ProcessSuccessful successAction, ProcessFailed failedAction);

    // The game's id with the service. The built-in advertisements take any.
    int m_GooglePlayID = 0;
    // The time that passes meanwhile is no absence.
    bool m_ShowingAd = false;

private:
    void Initialise() override;
    void HandleShowResult(AdResult result, const ProcessSuccessful& successAction, const ProcessFailed& failedAction);

    AdsType m_LastAd = AdsType::OFFLINE_RUDAR;
};

} // namespace plink
