#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "engine/render/Picture.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"

namespace plink {

// Holds the templates and icons that many subsystems share, and finds the models and icons of items by name. A name is
// only ever looked up among what is shipped, so one from a save or a mail is safe. Whatever is not found is empty.
class TemplateDataManager : public Singleton<TemplateDataManager> {
public:
    ObjectTemplate GetTroopTemplate(std::string_view troopName) const;
    ObjectTemplate GetBuildingTemplate(std::string_view buildingName) const;

    Picture LoadTroopSprite(std::string_view modelName) const;
    Picture LoadBuildingSprite(std::string_view name) const;
    Picture LoadAchievementSprite(std::string_view categoryName) const;
    // A reward's icon. The name counts for troops and buildings only.
    Picture GetIconSprite(RewardTypeEnum rewardType, std::string_view technicalName) const;
    // Prefers an icon already handed out whose name begins with this one.
    Picture GetAchievementIconSpriteWithName(std::string_view name);
    Picture GetIconIncreasePkg() const;
    Picture GetIconIncreaseAkg() const;

    // By BoostType.
    std::vector<Picture> m_BoostIcons;
    Picture m_RudarImage;
    Picture m_GemsImage;

    // Every kind of tile, for the pools; and a plain one for the tile editor.
    std::vector<ObjectTemplate> m_TileTemplates;
    ObjectTemplate m_TileTemplate;

    // Effects on the island.
    ObjectTemplate m_FXHQLevelUp;
    ObjectTemplate m_FXIslandTikoUnlock;
    ObjectTemplate m_FXFacilityLevelUp;
    ObjectTemplate m_FXFacilitySpawn;
    ObjectTemplate m_FXTroopSpawn;
    ObjectTemplate m_FXBuildingHit1Tile, m_FXBuildingHit2Tile, m_FXBuildingHit3Tile, m_FXBuildingHit4Tile;
    ObjectTemplate m_FXBuildingSpawn1Tile, m_FXBuildingSpawn2Tile, m_FXBuildingSpawn3Tile, m_FXBuildingSpawn4Tile;
    ObjectTemplate m_FXPirateCannonFire;
    ObjectTemplate m_LightningChain;
    // Seasonal currency out of a speech bubble.
    ObjectTemplate m_FXCandyCane;

    // Effects on the interface.
    ObjectTemplate m_FXBoostUnlocked;
    // Around a new item's icon, and where that icon lands.
    ObjectTemplate m_FXItemsUnlocked;
    ObjectTemplate m_FXUnlockIconFeedback;
    // Seasonal currency received, Gems received and Sparks spent.
    ObjectTemplate m_FXCandyCaneBought;
    ObjectTemplate m_FXGemBought;
    ObjectTemplate m_FXSparksUsed;

private:
    void Initialise() override { ReportDuplicate(); }

    std::vector<Picture> m_AchievementIcons;
};

} // namespace plink
