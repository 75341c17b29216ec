/*
 * Finds an item's icon by joining the folder for its type and its technical name; a type outside
 * the three listed gives an empty picture.
 */
#include "hud/unlocks/UnlockFeedbackData.h"

#include "engine/assets/Pictures.h"

namespace plink {

Picture FindItemIcon(DisplayItemType itemType, std::string_view technicalName) {
    const std::string name(technicalName);
    switch (itemType) {
    case DisplayItemType::FACILITY:
        return Pictures::Find("UI/UIAssets/FacilityIcons/" + name);
    case DisplayItemType::BUILDING:
        return Pictures::Find("UI/UIAssets/BuildingIcons/" + name);
    case DisplayItemType::TROOP:
        return Pictures::Find("UI/UIAssets/UnitIcons/" + name);
    }
    return {};
}

} // namespace plink
