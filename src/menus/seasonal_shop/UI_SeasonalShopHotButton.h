#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Singleton.h"

namespace plink {

class UI_RealSeasonalShop;

// The HUD button that opens the seasonal shop. It wears a mark when an item has come within reach since the player last
// looked.
class UI_SeasonalShopHotButton : public Singleton<UI_SeasonalShopHotButton> {
public:
    static void Build(SceneObject& root);

    void LoadSeasonalShop();
    bool IsSeasonalShopOpen() const;
    void CheckIfAnyPurchasable();

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<UI_RealSeasonalShop> m_SeasonalShop;
    Handle<SceneObject> m_NotificationIcon;
    // The seasonal currency when the shop was last opened.
    int m_PreviouslyCheckedAmount = 0;
};

} // namespace plink
