/*
 * Covers the HQ tab: buying levels, the prestige cooldown and the boost bars. Tests change the
 * account directly and then send the matching global event, or let a Play script do the tapping.
 * Cooldown checks compare the stored time with the text shown after the tab was hidden, the game
 * was away or the clock was moved.
 */
#include "menus/hq/UI_HQ.h"

#include "economy/hq/HQ_RuntimeData.h"
#include "engine/ui/Image.h"
#include "hud/HudTest.h"
#include "hud/widgets/UI_Button.h"
#include "menus/hq/UI_HQ_BoostItemBar.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/ads/AdsType.h"

namespace plink {
namespace {

class UI_HQTest : public HudTest {
protected:
    static UI_HQ& Tab() { return *Hud().m_UIHQ; }
    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }
    static float StoredCooldown() { return PlayerPreferenceInterface::Instance()->GetPrestigeCooldownLeft(); }
    void OpenAtPrestigeButton() { Play("tap MenuArrow\n wait 0.5\n fling 0.4 0.88 0.4 0.6\n wait 1"); }
    // The level is set before the event goes out, so that whoever handles the event reads the new
    // one.
    static void ReachLevel(int level) {
        Account().SetHQLevel(level);
        GlobalEvents::SendHQLevelChangedEvent();
    }
};

TEST_F(UI_HQTest, TheExactPriceBuysButRaisesNoBadge) {
    const Image& button = *Tab().m_LevelUpButton->Backing();
    EXPECT_NE(button.GetColor(), kWhite);
    // With exactly the price in hand the button turns white but the badge stays off. Buying then
    // leaves level 2 and no rudar.
    Account().SetRudar(Tab().m_HQRuntimeData->GetUpgradeCost(1, 1));
    GlobalEvents::SendRudarChanged();
    EXPECT_EQ(button.GetColor(), kWhite);
    EXPECT_FALSE(Tab().CanAffordNextUpgrade());
    Play("tap MenuArrow\n wait 0.5\n tap HQRow/Buy\n expect hq_level 2\n expect rudar 0");
}

TEST_F(UI_HQTest, TheCooldownReadsInMinutesAndSeconds) {
    // Fractions are dropped, so 59.9 reads 59s. Minutes appear from 60 seconds on, and 1747 is 29
    // * 60 + 7.
    const std::pair<float, const char*> cases[] = {
        {5.0f, "05s"}, {59.9f, "59s"}, {60.0f, "01M 00S"}, {1747.0f, "29M 07S"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UI_HQ::GetSecondsInMinutesSecondsFormat(seconds), text);
}

TEST_F(UI_HQTest, ACooldownThatBeginsOrEndsWhileTheTabIsHiddenIsNotLost) {
    Play("give hq 400");
    OpenAtPrestigeButton();
    Play("tap TabFacilities");
    GlobalEvents::SendPrestigeEvent();
    EXPECT_EQ(StoredCooldown(), 1800.0f);
    // After 100 of the 1800 seconds, 1700 are left, which is 28M 20S. The short time the script
    // itself takes brings that into the 28M teens.
    Play("away 100\n tap TabHQ\n see \"28M 1\"\n tap TabFacilities");

    // An advert for something else must leave the cooldown running. Only the prestige one ends it,
    // here while the tab is hidden.
    GlobalEvents::SendAdFinishedEvent(int(AdsType::BOOST_RESET));
    EXPECT_GT(StoredCooldown(), 0.0f);
    GlobalEvents::SendAdFinishedEvent(int(AdsType::PRESTIGE));
    Play("tap TabHQ\n see-no \"Next Prestige in\"\n see \"Reach Lvl 400\"");
}

TEST_F(UI_HQTest, TheCooldownFollowsTheClockButASetBackClockStartsNone) {
    Play("restart -3000\n begin");
    EXPECT_FALSE(Tab().IsOnCooldown());

    Play("give hq 400");
    Tab().m_PrestigeCooldownDuration = 20.0f;
    GlobalEvents::SendPrestigeEvent();
    // The clock goes back 30 seconds, so the 30 second wait only makes up for that and the 20
    // second cooldown still shows. Another 20 seconds end it.
    Play("restart -30\n begin");
    OpenAtPrestigeButton();
    Play("wait 30\n see \"Next Prestige in\"");
    Play("wait 20\n see \"Reach Lvl 400\"");
}

TEST_F(UI_HQTest, EachBoostHasOneBarAndIsCelebratedOnceForEachClimb) {
    GlobalEvents::OnBoostsChanged.Add(m_Journal.Note("unlocked"));
    // Level 149 passes the unlocks at 50 and 100, hence two notes. Level 150 adds the third and
    // 400 adds none, and after a prestige the climb to 50 is celebrated again.
    ReachLevel(149);
    EXPECT_THAT(m_Journal.Take(), testing::SizeIs(2));
    ReachLevel(150);
    ReachLevel(400);
    EXPECT_THAT(m_Journal.Take(), testing::SizeIs(1));
    GlobalEvents::SendPrestigeEvent();
    ReachLevel(50);
    EXPECT_THAT(m_Journal.Take(), testing::SizeIs(1));

    std::vector<int> unlockLevels;
    for (const UI_HQ_BoostItemBar* bar : Tab().Owner().GetAllInChildren<UI_HQ_BoostItemBar>())
        unlockLevels.push_back(bar->GetBoostUnlockLevel());
    EXPECT_THAT(unlockLevels, testing::ElementsAre(50, 100, 150));
}

TEST_F(UI_HQTest, ABoostIsNotSoldOnceTheGemsAreGoneNorPastItsLastLevel) {
    Play("give hq 50\n give gems 10\n tap MenuArrow\n wait 0.5\n tap BOOST_AUTOTAP_Bar/Buy");
    // The gem goes while the confirmation is open, so the price has to be checked again on
    // Confirm. Nothing is sold: 9 gems and level 1 remain.
    Account().DecrementGems(1);
    Play("tap Confirm\n see \"INSUFFICIENT GEMS\"\n tap Cancel\n expect gems 9");
    EXPECT_EQ(Account().GetBoostLevel(BoostType::BOOST_AUTOTAP), 1);

    // Level 10 is the last, so even with plenty of gems the tap gives a message instead of a
    // purchase popup.
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 10);
    Play("give gems 1000\n see \"CLEAR\"\n tap BOOST_AUTOTAP_Bar/Buy\n see \"Boost is maxed!\"\n see-no UI_Popup");
}

} // namespace
} // namespace plink
