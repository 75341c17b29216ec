/*
 * Checks the statistics panel and the name tag of another player by putting known values into the
 * game and reading the texts that come out. Values are given by script or written directly into
 * the managers, and the panel is opened afterwards, so it shows what they hold at that moment.
 */
#include "screens/statistics/UI_PlayerStats.h"

#include "economy/achievements/AchievementsDataManager.h"
#include "engine/scene/Templates.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "player_data/account/UserAccountManager.h"
#include "screens/statistics/UI_OtherPlayerInfo.h"
#include "support/GameTest.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/Building_DataScript.h"

namespace plink {
namespace {

using UI_PlayerStatsTest = GameTest;

TEST_F(UI_PlayerStatsTest, ShowsThePlayerAsTheyAre) {
    Play(R"play(skip-tutorial
            give sparks 59
            fill-troops 9
            tap NamePlate
            see "Harmony"
            see "59 Sparks"
            see "8%"
            see "2H 0M"
            see PLK_FAC_CAVE/Lock
            see-no "100%"
            drag 0.5 0.8 0.5 0.3
            see "Buildings Collected(0 Total)"
            see "Troops Collected(9 Total)"
            )play");
    EXPECT_EQ(UI_UICanvasScript::Instance()->Owner().FindBelow("Troops")->ChildCount(), 9);
    // The time is given in milliseconds: 5,400,000 are 5,400 seconds, which is one hour and thirty
    // minutes.
    EXPECT_EQ(UI_PlayerStats::ConvertToTimeFormat(5'400'000), "1H 30M");

    UserAccountManager::Instance()->SetFacilityLevel(1, 0);
    Play("restart\n begin");
    // Marked after the restart, on the achievements that the running game has loaded, and before
    // the panel is opened.
    for (auto& [id, category] : AchievementsDataManager::Instance()->GetAchievements())
        category.m_AllStagesCleared = 1;
    Play("tap NamePlate\n see-no PLK_FAC_CAVE/Lock\n see \"100%\"");
}

TEST_F(UI_PlayerStatsTest, OnlyAClearLeadGivesTheTownAType) {
    Play("skip-tutorial\n fill-island");
    const auto& buildings = BuildingDataManager::Instance()->m_AllRuntimeBuildings;
    // In the first case TIKO and KOGG tie at two, so there is no clear lead and the town is
    // "Harmony". In the second KOGG leads VARN by two to one.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"TIKO", "TIKO", "KOGG", "KOGG", "VARN"}, "Harmony"},
        {{"VARN", "KOGG", "KOGG"}, "Kogg Colony"},
        {{"VARN"}, "Varnping Wilds"},
        {{"KOGG_TIKO"}, "Tikoian Village"},
    };
    for (const auto& [names, townType] : cases) {
        // Buildings beyond the listed names become "OTHER", so what the island held before, or in
        // the previous case, cannot influence the count.
        for (std::size_t i = 0; i < buildings.size(); ++i)
            buildings[i]->m_BuildingData =
                std::make_shared<BuildingCreatedData>(BuildingCreatedData{true, i < names.size() ? names[i] : "OTHER"});
        Play("tap NamePlate\n see \"Town Type : " + townType + "\"\n back");
    }
}

TEST_F(UI_PlayerStatsTest, ANameTagShowsALevelOrAGuildsIcon) {
    Play("skip-tutorial");
    auto& tag = *Instantiate("Tag", UI_OtherPlayerInfo::Build, &UI_UICanvasScript::Instance()->Owner())
                     .Get<UI_OtherPlayerInfo>();
    tag.Initialise("Mina", "Sky Guild", "42", false);
    Play("see \"Sky Guild\"\n see Tag/Level\n check-texts");
    // The same tag is initialised again, so the icon must also replace the level that is already
    // showing.
    tag.Initialise("Mina", "Sky Guild", "42", true);
    Play("see-no Tag/Level\n see Tag/Icon");
}

} // namespace
} // namespace plink
