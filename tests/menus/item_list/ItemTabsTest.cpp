/*
 * Plays the buildings and troops tabs through scripts and checks which rows they list, where their
 * scroll views stand, and what a purchase does to the balance and the counts. The fixture's
 * constructor plays the start of each test, past the tutorial with HQ level 25 and the menu
 * opened, so the bodies only add what differs. Scripts act as the player's taps, while the static
 * helpers reach the same singletons directly, which lets a test change the state between two taps,
 * for instance while a confirmation is open. Lists are judged by technical names and by the bars
 * that really stand in the view.
 */
#include "engine/ui/ScrollView.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/item_list/ItemBar.h"
#include "menus/troops/UI_Troops.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreference.h"
#include "support/GameTest.h"
#include "world/buildings/BuildingDataManager.h"

namespace plink {
namespace {

constexpr const char* kHut = "BUILD_TIKO_BARRACKS_ALL_01_1STAR";

class ItemTabsTest : public GameTest {
protected:
    ItemTabsTest() { Play("skip-tutorial\n give hq 25\n tap MenuArrow"); }

    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }
    static UI_Buildings& Buildings() { return *PlayerUIManager::Instance()->m_UIBuildings; }
    static UI_Troops& Troops() { return *PlayerUIManager::Instance()->m_UITroop; }
    static void Grant(const char* building) { BuildingDataManager::Instance()->GetRewardBuilding(building, 1, false); }

    template <class Tab>
    static bool Lists(const Tab& tab, std::string_view techName) {
        return std::ranges::any_of(tab.FilteredList(),
                                   [&](const auto& row) { return row.m_TechnicalName == techName; });
    }

    // Every row whose place is in view is on a bar that stands there.
    static void ExpectNoGaps() {
        // Row n is expected 190 below row n - 1, so row 3 stands at -570. The figure has to match
        // the pitch the list itself uses.
        constexpr float kPitch = 190.0f;
        ScrollView& view = *Troops().m_List->m_ScrollRect;
        const auto& rows = Troops().FilteredList();
        const float top = view.m_Content->AnchoredPosition().y;
        // With the content scrolled to 380 in a view 800 high, rows 2 to 6 are checked, as 380 /
        // 190 = 2 and 1180 / 190 = 6.2. Both ends are clamped because a scroll view may be pulled
        // past its edges, and an empty list gives -1, so the loop does not run.
        const int last = std::min(int((top + view.m_Viewport->Size().y) / kPitch), int(rows.size()) - 1);
        for (int row = std::max(int(top / kPitch), 0); row <= last; ++row) {
            const SceneObject* button = Troops().GetTroopPurchaseButton(rows[row].m_TechnicalName);
            // A failed ASSERT leaves only this helper, which is enough to keep the next line from
            // using a null button. The test that called it goes on.
            ASSERT_TRUE(button && button->IsActive()) << "row " << row;
            EXPECT_FLOAT_EQ(button->Parent()->GetWidget()->AnchoredPosition().y, -kPitch * float(row));
        }
    }
};

TEST_F(ItemTabsTest, SixBarsCoverTheViewInEveryFrameOfAFlingAndAfterAJump) {
    Play("size 540x1200\n tap TabTroops");
    Troops().TutorialFilter(false);
    ScrollView& view = *Troops().m_List->m_ScrollRect;
    for (const char* fling : {"fling 0.3 0.88 0.3 0.2", "fling 0.3 0.88 0.3 0.2", "fling 0.3 0.66 0.3 1"}) {
        Play(fling);
        for (int frame = 0; frame < 20; ++frame) {
            // The check comes before each frame is run, so the state straight after the fling is
            // covered as well as the 20 frames that follow.
            ExpectNoGaps();
            m_Driver.RunFrames(1);
        }
        // The top is 1, so this proves that the fling moved the list. On a list at rest the checks
        // above would show nothing.
        EXPECT_LT(view.VerticalPosition(), 0.99f);
    }
    for (const float position : {0.0f, 1.0f, 0.5f}) {
        view.SetVerticalPosition(position);
        m_Driver.RunFrames(1);
        ExpectNoGaps();
    }
    // The same six bars have served all the places visited above, so scrolling must hand bars on
    // to other rows and not create more.
    EXPECT_EQ(Troops().Owner().GetAllInChildren<ItemBar>().size(), 6u);
}

TEST_F(ItemTabsTest, AListKeepsItsPlaceUntilItsContentMayHaveChanged) {
    Play("give hq 200\n tap MenuArrow\n tap TabBuildings");
    ScrollView& view = *Buildings().m_List->m_ScrollRect;
    view.SetVerticalPosition(0.5f);
    Play("wait 0.1\n tap TabHQ\n tap TabBuildings");
    EXPECT_NEAR(view.VerticalPosition(), 0.5f, 0.001f);

    // The event alone is sent, without a purchase. It is enough to make the list start from the
    // top (1) when the tab is next shown, whereas the plain change of tabs above kept 0.5.
    GlobalEvents::SendNewBuildingPurchased();
    Play("tap TabHQ\n tap TabBuildings");
    EXPECT_EQ(view.VerticalPosition(), 1.0f);
}

TEST_F(ItemTabsTest, WhatALowHQLevelOrARewardUnlocksIsListedWhenTheTabIsNextShown) {
    constexpr const char* kWell = "BUILD_ALL_COINGEN_ALL_LO_1STAR";
    // The buildings tab is shown once before the level rises, so the later check proves that an
    // existing list is renewed, not merely that a first one is right.
    Play("give rudar 1000000000\n tap TabTroops\n tap TabBuildings");
    ASSERT_FALSE(Lists(Buildings(), kWell));
    Play("tap TabHQ\n tap HQRow/Buy 5\n expect hq_level 30\n tap TabBuildings");
    EXPECT_TRUE(Lists(Buildings(), kWell));

    Grant(kHut);
    Play("tap TabTroops");
    EXPECT_TRUE(Lists(Troops(), "TROOP_TIKO_01_1STAR"));

    // The filter for new items drops the hut, which has been granted, and keeps the well, which is
    // unlocked but not yet owned.
    Play("tap TabBuildings\n tap Filter\n wait 0.3\n tap Availability/New");
    EXPECT_FALSE(Lists(Buildings(), kHut));
    EXPECT_TRUE(Lists(Buildings(), kWell));
}

TEST_F(ItemTabsTest, ABuildingThatNeedsTwoOfAnotherIsListedAfterOneButNotSold) {
    constexpr const char* kNest = "BUILD_VARN_BARRACKS_ALL_01_1STAR";
    Grant(kNest);
    // One nest is owned here, so the row is listed with its "Build 2x" demand and a tap on Buy
    // opens no confirmation. The second Grant below meets the demand, and the same tap then opens
    // it.
    Play("give rudar 5000\n tap TabBuildings\n tap Filter\n wait 0.3\n tap Colour/Violet\n tap Filter\n wait 0.3\n"
         "see \"Build 2x\"\n tap BUILD_VARN_BARRACKS_ALL_01_1STAR_VIOLET/Buy\n see-no ConfirmBuilding");
    Grant(kNest);
    Play("tap BUILD_VARN_BARRACKS_ALL_01_1STAR_VIOLET/Buy\n see ConfirmBuilding");
}

TEST_F(ItemTabsTest, AFullIslandRefusesANewBuilding) {
    Play("fill-island\n give rudar 5000\n tap MenuArrow\n tap TabBuildings\n tap BuildingsPage/Buy\n"
         "see \"Your island is full\"\n see-no ConfirmBuilding");
}

TEST_F(ItemTabsTest, TheBadgeWantsMoreThanThePrice) {
    // The badge compares strictly: 3500 leaves both tabs without it and 3501 gives it to both. A
    // purchase is less strict, as the tests below reach the confirmation with exactly 3500.
    Play("give rudar 3500");
    EXPECT_FALSE(Buildings().CanAffordNextUpgrade() || Troops().CanAffordNextUpgrade());
    Play("give rudar 1");
    EXPECT_TRUE(Buildings().CanAffordNextUpgrade() && Troops().CanAffordNextUpgrade());
}

TEST_F(ItemTabsTest, ConfirmingATroopTestsTheBalanceAgain) {
    Grant(kHut);
    Play("give rudar 3500\n tap TabTroops\n tap TROOP_TIKO_01_1STAR/Buy");
    // The balance drops while the confirmation is open, after the tap on Buy has already passed
    // its own test. "remember" follows the drop, so "before" means 100 Rudar.
    Account().SetRudar(PlinkNumber(100));
    Play("remember\n tap Confirm\n see \"Not enough Rudar!\"\n expect troops 0\n expect rudar before");
}

TEST_F(ItemTabsTest, TheTroopAskedAboutIsBoughtAndCountedEvenIfItsBarHasMovedOn) {
    Grant(kHut);
    Play("give rudar 3500\n tap TabTroops\n tap TROOP_TIKO_01_1STAR/Buy");
    // Filling the list with another people while the confirmation is open takes the bar away from
    // the troop that was asked about. The purchase must therefore hold on to the troop and not
    // read it from the bar.
    Troops().PopulateTroop({.race = TroopRace::KOGG});
    std::vector<std::string> collected;
    // The listener is registered under the tab's address, and RemoveAll below needs the same one.
    // It has to go before the test ends, because the lambda refers to the local vector.
    GlobalEvents::OnAchievementProgress.Add(&Troops(), [&](const std::string& category, int) {
        if (category.starts_with("COLLECT_"))
            collected.push_back(category);
    });
    Play("tap Confirm\n wait 3");
    GlobalEvents::OnAchievementProgress.RemoveAll(&Troops());

    EXPECT_EQ(Account().m_UserData.GetSpecificTroopPlacedCount("TROOP_TIKO_01_1STAR"), 1);
    // Comparing whole vectors checks the order too, and that neither achievement is advanced
    // twice.
    EXPECT_EQ(collected, (std::vector<std::string>{"COLLECT_NORMALTROOP", "COLLECT_TIKOTROOP"}));
}

TEST_F(ItemTabsTest, TheTutorialListsOnlyItsOwnItemsUntilItsLastStage) {
    Play("give hq 100\n tap MenuArrow");
    // The stage is kept in the account and in the preferences, and the test moves both together,
    // here and again for the last stage.
    Account().m_UserData.m_TutorialState = 5;
    PlayerPreference::SetTutorialStarted(5);
    Play("tap TabBuildings");
    EXPECT_EQ(Buildings().FilteredList().size(), 2u);
    EXPECT_EQ(Troops().FilteredList().size(), 2u);
    EXPECT_TRUE(Buildings().GetBuildingPurchaseButton(kHut));
    EXPECT_FALSE(Troops().GetTroopPurchaseButton("TROOP_TIKO_02_1STAR"));

    Account().m_UserData.m_TutorialState = PlayerPreference::kFinishedTutorialStage;
    PlayerPreference::SetTutorialStarted(PlayerPreference::kFinishedTutorialStage);
    Play("tap TabTroops\n tap TabBuildings");
    EXPECT_GT(Buildings().FilteredList().size(), 2u);
    // With the tutorial over, the ordinary unlocking rules apply, and this player has been granted
    // no barracks, so no troop is listed.
    EXPECT_TRUE(Troops().FilteredList().empty());
}

TEST_F(ItemTabsTest, EveryRowFitsItsBarInEveryLanguage) {
    const auto readThrough = [this](auto& tab) {
        tab.TutorialFilter(false);
        const float rows = float(tab.FilteredList().size());
        // Steps two rows at a time from the top, which is 1. Ten rows give the positions 1, 0.8,
        // 0.6, 0.4 and 0.2, and an empty list is never divided by.
        for (float row = 0.0f; row < rows; row += 2.0f) {
            tab.m_List->m_ScrollRect->SetVerticalPosition(1.0f - row / rows);
            Play("wait 0.04\n check-texts");
        }
    };
    // The elements are std::string so that the script can be joined with +, which two plain
    // literals and a char pointer would not allow.
    for (const std::string language : {"EN", "JA", "ZH", "ID"}) {
        Play("language " + language + "\n tap MenuArrow\n tap TabBuildings\n tap Filter\n wait 0.3");
        readThrough(Buildings());
        Play("tap TabTroops\n tap Filter\n wait 0.3");
        readThrough(Troops());
    }
}

} // namespace
} // namespace plink
