#pragma once

#include "foundation/Singleton.h"
#include "services/ads/AdsType.h"

namespace plink {

// Shows rewarded advertisements. One that is watched to its end raises OnAdFinished.
class AdsManager : public Singleton<AdsManager> {
public:
    using ProcessSuccessful = Callback<>;
    using ProcessFailed = Callback<>;

    bool IsAdReady() const;
    void ShowRewardedAd(AdsType type, ProcessSuccessful successAction, ProcessFailed failedAction);

    bool m_ShowingAd = false;
};

} // namespace plink
