#pragma once

#include "engine/scene/Templates.h"
#include "world/buildings/ProductionItemData.h"
#include "world/troops/TroopTemplate.h"

namespace plink {

// A troop that a building can produce, as the building editor's troop button shows it.
struct TroopDataToModelMapping : ProductionItemData {
    ObjectTemplate m_TroopModel;
    TroopTemplate m_TroopTemplate;
};

} // namespace plink
