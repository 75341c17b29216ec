#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Text;

// The hot button that offers Gems for an advertisement. ShopAdsDataController adds and removes it, and pays the Gems.
class UI_ShopWatchAdsButton : public Component {
public:
    static void Build(SceneObject& root);

    static void ShowAdPopupPrompt();
    static void ShowAd();
    void UpdateNumberOfAdsText(int noOfAds);

private:
    Handle<Text> m_NumberOfAdsAvailableText;
};

} // namespace plink
