#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The HUD button that opens the seasonal shop.
class UI_SeasonalShopHotButton : public Singleton<UI_SeasonalShopHotButton> {
public:
    bool IsSeasonalShopOpen() const { return bool(m_SeasonalShop); }

private:
    Handle<SceneObject> m_SeasonalShop;
};

} // namespace plink
