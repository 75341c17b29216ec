#pragma once

#include "economy/rewards/RewardTypeEnum.h"

#include <string>

namespace plink {

// One package of the premium catalogue: Gems, or a troop.
struct ShopProductData {
    RewardTypeEnum m_RewardType = RewardTypeEnum::GEMS;
    std::string m_ProductID;
    std::string m_Title;            // text id
    std::string m_ShortDescription; // text id; may be empty
    std::string m_Description;      // text id
    std::string m_Price;            // as displayed
    bool m_IsOnSale = false;
    std::string m_SaleText; // text id
    std::string m_IconPath;
    std::string m_TechnicalName; // of the troop
    int m_Amount = 0;
};

} // namespace plink
