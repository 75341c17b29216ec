#include "economy/facilities/FacilityData.h"
#include "economy/prestige/PrestigeLevelIntervalData.h"
#include "engine/scene/Scenes.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/startup/SceneNames.h"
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

} // namespace
} // namespace plink
