/*
 * Checks three duties of the game settings: changing the season and announcing it, naming a text
 * for each season, and finding the price segment for a level. Each test gets a fresh settings
 * object from the fixture and fills in only what it needs.
 */
#include "foundation/settings/Global_GameSettings.h"

#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

class GameSettingsTest : public EngineTest {
protected:
    Global_GameSettings& m_Settings = NewObject().Add<Global_GameSettings>();
};

TEST_F(GameSettingsTest, AValueThatIsNoSeasonBecomesDefaultAndIsStillAnnounced) {
    std::vector<CurrentSeason> announced;
    // Reads the season from inside the handler, which shows that the new value is stored before it
    // is announced.
    GlobalEvents::OnSeasonChanged.Add(&m_Settings, [&] { announced.push_back(m_Settings.m_CurrentSeason); });
    m_Settings.SetCurrentSeason(CurrentSeason::SUMMER);
    m_Settings.SetCurrentSeason(CurrentSeason::COUNT);
    EXPECT_THAT(announced, testing::ElementsAre(CurrentSeason::SUMMER, CurrentSeason::DEFAULT));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("7 not exists in CurrentSeason yet. Setting it as default."));
}

TEST_F(GameSettingsTest, EverySeasonHasATitleAndACurrencyName) {
    for (int season = 1; season < static_cast<int>(CurrentSeason::COUNT); ++season) {
        m_Settings.SetCurrentSeason(static_cast<CurrentSeason>(season));
        for (const std::string& id : {m_Settings.GetSeasonalTitleTextID(), m_Settings.GetSeasonalCurrencyTextID()})
            EXPECT_TRUE(Global_Localisation::HasText(id)) << id;
    }
}

TEST_F(GameSettingsTest, FindsThePriceSegmentOfTheNextLevel) {
    // The lookup is for the level after the one given: 8 asks for 9, below the first segment, 98
    // asks for 99, and 99 asks for 100. A maximum of -1 leaves the last segment open.
    m_Settings.m_HQCostScalingData = {{.m_BaseLevel = 10, .m_MaxLevel = 99}, {.m_BaseLevel = 100, .m_MaxLevel = -1}};
    EXPECT_EQ(m_Settings.GetHQDataForLevel(8), nullptr);
    EXPECT_EQ(m_Settings.GetHQDataForLevel(98), &m_Settings.m_HQCostScalingData[0]);
    EXPECT_EQ(m_Settings.GetHQDataForLevel(99), &m_Settings.m_HQCostScalingData[1]);
}

} // namespace
} // namespace plink
