#include "economy/boosts/BoostType.h"
#include "economy/facilities/FacilityData.h"
#include "economy/prestige/PrestigeLevelIntervalData.h"
#include "engine/scene/Scenes.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/startup/SceneNames.h"
#include "foundation/templates/TemplateDataManager.h"
#include "platform/Platform.h"
#include "support/GameTest.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"

namespace plink {
namespace {

using ShippedSettingsTest = GameTest;

// A new settings object holds zeros, transparent colours and empty tables, which would leave the game without troops,
// prices, skins or readable buttons. The game's own scene must replace every one of them.
TEST_F(ShippedSettingsTest, TheGameReplacesEveryDefaultThatWouldBreakIt) {
    Play("set required-version 3.4.5\n begin");
    const Global_GameSettings& settings = *Global_GameSettings::Instance();

    EXPECT_GT(settings.m_MaximumNumberOfTroops, 0);
    EXPECT_FALSE(settings.m_ImportedBuildingData.empty());
    EXPECT_FALSE(settings.m_ImportedTroopData.empty());
    for (const Color& colour : {settings.m_OriginalButtonColor, settings.m_OriginalButtonFontColor,
                                settings.m_DarkenedButtonColor, settings.m_DarkenedButtonFontColor})
        EXPECT_GT(colour.a, 0.0f);
    EXPECT_EQ(settings.m_FacilitiesData.size(), 25u);
    EXPECT_GE(settings.m_IslandSkins.size(), 2u);
    EXPECT_GE(settings.m_IslandHeadSkins.size(), 2u);
    ASSERT_FALSE(settings.m_PrestigeLevelIntervalData.empty());
    EXPECT_EQ(settings.m_PrestigeLevelIntervalData.back().m_MaxLevel, -1);
    // The levels past the table of the first 150 are priced by segments, without a gap.
    for (int level = 150; level < 5000; level += 7)
        ASSERT_NE(settings.GetHQDataForLevel(level), nullptr) << level;

    // Without these two nothing that waits for the version opens, and the loading screen stays over the island.
    EXPECT_EQ(settings.m_TargetApplicationNumber, "3.4.5");
    EXPECT_FALSE(Scenes::IsLoaded(kLoadingSceneName));
}

// An empty template or picture fails silently: the effect does not play, the icon stays blank.
TEST_F(ShippedSettingsTest, TheRegistryHoldsEveryEffectAndIcon) {
    Play("begin");
    const TemplateDataManager& registry = *TemplateDataManager::Instance();
    using Effect = ObjectTemplate TemplateDataManager::*;
    for (const Effect effect :
         {&TemplateDataManager::m_FXHQLevelUp,          &TemplateDataManager::m_FXIslandTikoUnlock,
          &TemplateDataManager::m_FXFacilityLevelUp,    &TemplateDataManager::m_FXFacilitySpawn,
          &TemplateDataManager::m_FXTroopSpawn,         &TemplateDataManager::m_FXBuildingHit1Tile,
          &TemplateDataManager::m_FXBuildingHit2Tile,   &TemplateDataManager::m_FXBuildingHit3Tile,
          &TemplateDataManager::m_FXBuildingHit4Tile,   &TemplateDataManager::m_FXBuildingSpawn1Tile,
          &TemplateDataManager::m_FXBuildingSpawn2Tile, &TemplateDataManager::m_FXBuildingSpawn3Tile,
          &TemplateDataManager::m_FXBuildingSpawn4Tile, &TemplateDataManager::m_FXPirateCannonFire,
          &TemplateDataManager::m_LightningChain,       &TemplateDataManager::m_FXCandyCane,
          &TemplateDataManager::m_FXBoostUnlocked,      &TemplateDataManager::m_FXItemsUnlocked,
          &TemplateDataManager::m_FXUnlockIconFeedback, &TemplateDataManager::m_FXCandyCaneBought,
          &TemplateDataManager::m_FXGemBought,          &TemplateDataManager::m_FXSparksUsed})
        EXPECT_TRUE(registry.*effect) << (registry.*effect).name;

    ASSERT_FALSE(registry.m_TileTemplates.empty());
    for (const ObjectTemplate& tile : registry.m_TileTemplates) {
        EXPECT_TRUE(tile.name.starts_with("Grass") || tile.name.starts_with("Rock") || tile.name.starts_with("Sand") ||
                    tile.name.starts_with("Hole"))
            << tile.name;
    }
    EXPECT_TRUE(registry.m_TileTemplate);

    ASSERT_EQ(registry.m_BoostIcons.size(), std::size(kBoostTypes));
    for (const Picture& icon : registry.m_BoostIcons)
        EXPECT_TRUE(icon);
    for (const Picture& icon :
         {registry.m_RudarImage, registry.m_GemsImage, registry.GetIconIncreaseAkg(), registry.GetIconIncreasePkg()})
        EXPECT_TRUE(icon);
}

} // namespace
} // namespace plink
