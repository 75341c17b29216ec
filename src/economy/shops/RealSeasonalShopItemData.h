#pragma once

#include "economy/shops/SeasonTheme.h"
#include "world/troops/TroopRace.h"

#include <string>

namespace plink {

enum class SeasonalShopItemType { PACKAGE, TROOP, BUILDING };
enum class CostType { GEM, CASH, SEASONAL };

// What the player must own before a seasonal item can be bought.
enum class UnlockRequirement {
    NONE,
    SEASONALITEMS,
    SPECIFICSEASONALTROOP,
    SPECIFICSEASONALBUILDING,
    SEASONALBUILDINGTYPE,
    SEASONTHEME,
    JOYFULITEMS,
    FESTIVEITEMS,
    FORTUNEITEMS,
    JADEITEMS,
    AZUREITEMS,
    VERDANTITEMS,
    GLAZEDITEMS,
    SUGAREDITEMS,
    COUNT
};

// One offer of the seasonal shop: a troop or building for the season's currency, or a package of it for Gems.
struct RealSeasonalShopItemData {
    SeasonalShopItemType m_ItemType = SeasonalShopItemType::PACKAGE;
    std::string m_TechName;
    CostType m_CostType = CostType::GEM;
    int m_Cost = 0;
    int m_Quantity = 0;
    SeasonTheme m_Theme = SeasonTheme::NONE;
    TroopRace m_TroopRace = TroopRace::Unset;
    UnlockRequirement m_Requirement = UnlockRequirement::NONE;
    int m_RequirementAmount = 0;
    std::string m_RequiredTechnicalName;
    bool m_IsGround = false;
    SeasonTheme m_UnlockTheme = SeasonTheme::NONE; // what a SEASONTHEME requirement counts
};

} // namespace plink
