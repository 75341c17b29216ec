/*
 * Clicks the cheat buttons of the development build and checks what they do to the account, the
 * achievements and the raids. Scripts open the cheats with F3 after the tutorial is skipped, and
 * the buttons are then found by object name in the active scene. The last two tests switch to the
 * PRODUCTION environment, where the same clicks must change nothing unless a button is marked for
 * use there.
 */
#include "devtools/DevelopmentTest.h"

#include "devtools/cheats/DebugShowMeTheMoneyBtn.h"
#include "economy/Neighbours.h"
#include "economy/achievements/AchievementsDataManager.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_Button.h"
#include "world/raids/RareEventManager.h"

namespace plink {
namespace {

using economy::Account;
using testing::IsEmpty;
using testing::Not;

class CheatsTest : public DevelopmentTest {
protected:
    void OpenCheats() { Play("begin\n skip-tutorial\n press f3\n wait 0.3"); }

    static AchievementsData& Achievement(const std::string& id) {
        return *AchievementsDataManager::Instance()->GetAchievements().Find(id);
    }
    static DebugShowMeTheMoneyBtn& Cheat(std::string_view name) {
        return *Scenes::ActiveRoot().FindBelow(name)->Get<DebugShowMeTheMoneyBtn>();
    }
};

TEST_F(CheatsTest, MoneyIsGivenOnceAClickHoweverOftenTheButtonWasShownAndIsTaken) {
    OpenCheats();
    // A click handler added on each activation would pay the gems more than once. The last step is
    // true, so the button can be tapped.
    for (const bool shown : {false, true, false, true})
        Cheat("GiveMoney").Owner().SetActive(shown);
    const int gems = Account().GetGems();
    // Taken before the tap, from the rate the cheat multiplies. The upper bound of a tenth more
    // leaves room for income during the script.
    const PlinkNumber gift = RudarGenerationManager::Instance()->GetFinalActiveRate() * PlinkNumber(2'000'000);
    Play("tap GiveMoney");
    EXPECT_EQ(Account().GetGems(), gems + 1000);
    EXPECT_GE(Account().GetRudar(), gift);
    EXPECT_LT(Account().GetRudar(), gift * 1.1f);
    Play("tap TakeMoney\n expect gems 0\n expect rudar < 100");
}

TEST_F(CheatsTest, NegativeRudarProvokesTheBigNumberReports) {
    OpenCheats();
    Cheat("AddNegative").HandleClick();
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    Cheat("SetNegative").HandleClick();
    // The balance now mixes signs between its groups, and the next income added to it has to be
    // reported.
    EXPECT_THAT(Account().GetRudar().GetGroups(), testing::ElementsAre(951, -974, 555, 555));
    RudarGenerationManager::Instance()->GenerateActiveRudar();
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    Cheat("TakeMoney").HandleClick();
}

TEST_F(CheatsTest, AchievementsAreCompletedAndAResetOutlastsTheNextSave) {
    OpenCheats();
    Play("tap GiveMoney\n tap PLK_SPEECH");
    EXPECT_GE(Achievement("PLK_SPEECH").GetCompletionPercentage(), 1.0f);
    // Neither the category of earned rudar nor an unknown one may touch PLK_SPEECH, whose progress
    // stays 5. The button keeps its object name, so the same tap still finds it.
    for (const char* id : {AchievementsData::kRudarCategory, "NO_SUCH_CATEGORY"}) {
        Cheat("PLK_SPEECH").m_AchievementCategoryID = id;
        Play("tap PLK_SPEECH");
    }
    EXPECT_EQ(Achievement("PLK_SPEECH").m_AchievementProgress, 5);

    // PLK_MANUAL is completed after the reset and is still complete after the restart, which
    // proves that a later save was written and did not bring PLK_SPEECH back.
    Play("tap ResetAchievements\n tap PLK_MANUAL\n wait 1\n restart\n begin");
    EXPECT_GE(Achievement("PLK_MANUAL").GetCompletionPercentage(), 1.0f);
    EXPECT_EQ(Achievement("PLK_SPEECH").m_AchievementProgress, 0);
    // A bound instead of zero, as rudar can be earned again after the reset.
    EXPECT_LT(Achievement(AchievementsData::kRudarCategory).m_RudarEarned, 1000);
}

TEST_F(CheatsTest, APirateABuildingAndTheUserId) {
    OpenCheats();
    Play("tap SpawnPirate\n wait 5");
    EXPECT_EQ(RareEventManager::Instance()->m_PiratesList.size(), 1u);
    Play("tap RecoveryKey\n type leftover\n tap ShowUserId\n see-no \"leftover\"\n see \"" + Account().GetUID() + '"');
    Play("tap GiveBuilding\n restart\n begin\n expect buildings 1\n expect buildings_placed 0");
    EXPECT_EQ(Account().GetTotalBuildingBought(), 1);
}

TEST_F(CheatsTest, TheSettingsScreenHasOneToo) {
    Play("begin\n skip-tutorial\n remember\n tap Settings\n wait 0.5\n tap \"Google\"");
    Play("expect gems >= 1000\n expect rudar >= 99999999");
}

TEST_F(CheatsTest, NoneActsInProduction) {
    Play("set environment PRODUCTION");
    OpenCheats();
    // Gems to lose and, below, progress to lose: without them a working TakeMoney or
    // ResetAchievements would go unnoticed.
    Play("give gems 7\n remember");
    Achievement("PLK_MANUAL").m_AchievementProgress = 50;
    for (const std::string name : {"GiveMoney", "TakeMoney", "SetNegative", "AddNegative", "ResetAchievements",
                                   "SpawnPirate", "GiveBuilding", "PLK_SPEECH"})
        Play("tap " + name + "\n expect gems before\n expect buildings before\n expect rudar < 1000");
    EXPECT_GE(Achievement("PLK_MANUAL").m_AchievementProgress, 50);
    EXPECT_EQ(Achievement("PLK_SPEECH").m_AchievementProgress, 0);
    EXPECT_THAT(RareEventManager::Instance()->m_PiratesList, IsEmpty());
    Play("press f3\n tap Settings\n wait 0.5\n see-no \"Google\"");
}

TEST_F(CheatsTest, OneWithoutAButtonTakesClicksWhereItIsAllowed) {
    Play("set environment PRODUCTION\n begin\n skip-tutorial\n remember");
    // A card with no button of its own, so the click has to reach the cheat component directly.
    auto& cheat =
        kit::AddCard({kit::AddCanvas(NewObject(), "Canvas", 100), "Bare"}).Owner().Add<DebugShowMeTheMoneyBtn>();
    Play("tap Bare\n expect gems before");
    cheat.m_UseEvenInProduction = true;
    Play("tap Bare\n expect gems > before");
}

} // namespace
} // namespace plink
