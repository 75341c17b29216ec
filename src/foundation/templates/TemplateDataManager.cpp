/*
 * Turns names into resource paths and looks up the template or picture there. The troop and
 * building methods give FindItem a folder and the usual beginning of a name, the sprite methods
 * give FindIcon a folder, and GetIconSprite chooses between such lookups and pictures that are
 * held ready. Achievement icons found by name are also kept in a list, which is searched before
 * the next lookup.
 */
#include "foundation/templates/TemplateDataManager.h"

#include "engine/assets/Pictures.h"
#include "foundation/settings/Global_GameSettings.h"

namespace plink {
namespace {

// Seasonal and special items, whose names lack the usual beginning, have a folder of their own.
ObjectTemplate FindItem(std::string_view name, std::string_view usualBeginning, const std::string& folder) {
    // A troop named "XMAS_1" does not begin with "TROOP", so it is sought at
    // "PLK_PLK/Troops/XMAS_1".
    return Templates::Find((name.starts_with(usualBeginning) ? "" : "PLK_PLK/") + folder + std::string(name));
}

Picture FindIcon(std::string_view folder, std::string_view name) {
    return Pictures::Find(std::string("UI/UIAssets/").append(folder).append(name));
}

} // namespace

ObjectTemplate TemplateDataManager::GetTroopTemplate(std::string_view troopName) const {
    return FindItem(troopName, "TROOP", "Troops/");
}

ObjectTemplate TemplateDataManager::GetBuildingTemplate(std::string_view buildingName) const {
    return FindItem(buildingName, "BUILD", "Buildings/");
}

Picture TemplateDataManager::LoadTroopSprite(std::string_view modelName) const {
    return FindIcon("UnitIcons/", modelName);
}

Picture TemplateDataManager::LoadBuildingSprite(std::string_view name) const {
    return FindIcon("BuildingIcons/", name);
}

Picture TemplateDataManager::LoadAchievementSprite(std::string_view categoryName) const {
    return FindIcon("", categoryName);
}

Picture TemplateDataManager::GetIconSprite(RewardTypeEnum rewardType, std::string_view technicalName) const {
    switch (rewardType) {
    case RewardTypeEnum::RUDAR:
        return m_RudarImage;
    case RewardTypeEnum::GEMS:
        return m_GemsImage;
    case RewardTypeEnum::TROOPS:
        return LoadTroopSprite(technicalName);
    case RewardTypeEnum::BUILDINGS:
        return LoadBuildingSprite(technicalName);
    case RewardTypeEnum::SEASONALS:
        return Global_GameSettings::Instance()->GetSeasonalSprite();
    // Other reward types give an empty picture, so a caller must be ready for one.
    default:
        return {};
    }
}

Picture TemplateDataManager::GetAchievementIconSpriteWithName(std::string_view name) {
    // The first match in the list wins. A request for "ABC" is met by a held "ABCD", so the order
    // in which icons were first asked for can decide the result.
    for (const Picture& icon : m_AchievementIcons) {
        if (icon.Name().starts_with(name))
            return icon;
    }
    Picture icon = LoadAchievementSprite(name);
    // A failed lookup is not kept, so the same name is looked up again next time.
    if (icon)
        m_AchievementIcons.push_back(icon);
    return icon;
}

Picture TemplateDataManager::GetIconIncreasePkg() const {
    return FindIcon("", "UI_ICON_INCREASEPKG");
}

Picture TemplateDataManager::GetIconIncreaseAkg() const {
    return FindIcon("", "UI_ICON_INCREASEAKG");
}

} // namespace plink
