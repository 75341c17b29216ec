#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The hot button that offers Gems for an advertisement.
class UI_ShopWatchAdsButton : public Component {
public:
    void UpdateNumberOfAdsText(int noOfAds);
};

} // namespace plink
