/*
 * Checks what a prestige pays, how facility abilities and island skins are sold for sparks, and
 * that the HUD works again after the placeholder cutscene. Scripts do the tapping, while the tests
 * reach into the account or send global events where a tap could not produce the situation. Event
 * listeners write into the journal, whose Take gives the notes in the order they came, so one
 * comparison covers both the order and the number of events.
 */
#include "economy/facilities/FacilityData.h"
#include "engine/scene/Scenes.h"
#include "foundation/settings/Global_GameSettings.h"
#include "hud/HudTest.h"
#include "hud/widgets/UI_Button.h"
#include "menus/prestige/UI_PlaceholderPrestige.h"
#include "menus/prestige/UI_PrestigeInfo.h"

namespace plink {
namespace {

class PrestigeMenusTest : public HudTest {
protected:
    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }

    // Leaves the player with 2 sparks, one short of the first ability's price of 3, which the
    // tests below depend on.
    void ShowFirstFacility() {
        Account().SetFacilityLevel(1, 0);
        Play("give sparks 2\n tap MenuArrow\n wait 0.5\n tap TabFacilities");
    }
};

TEST_F(PrestigeMenusTest, TheBonusGainCountsWholePercentsAndASecondPressStartsNothing) {
    // 12 Sparks give 1 %; five more make 17, which give 2 %.
    Play("give hq 420\n give sparks 12");
    ASSERT_EQ(Account().CalculatePrestigeCurrencyEarned(), 5);
    auto* info = UI_Panel::Open<UI_PrestigeInfo>(PanelEnum::UI_PrestigeInfo);
    // The panel shows the gain and not the total: 2 % after the prestige less the 1 % already
    // held.
    Play("wait 0.5\n see \" + 1%\"");

    GlobalEvents::OnPrestigeEvent.Add(m_Journal.Note("prestige"));
    GlobalEvents::OnPrestigeCutsceneStart.Add(m_Journal.Note("cutscene"));
    info->OnPrestrigeButtonPressed();
    // The second press comes before any frame has run. The journal must hold one prestige and one
    // cutscene, and the sparks must come to 12 + 5 = 17, not 22.
    info->OnPrestrigeButtonPressed();
    EXPECT_THAT(m_Journal.Take(), testing::ElementsAre("prestige", "cutscene"));
    Play("expect sparks 17\n expect hq_level 25");
}

TEST_F(PrestigeMenusTest, AnAbilityTakesItsExactPriceAndTheSparksCountersFollow) {
    ShowFirstFacility();
    Play("tap Ability\n wait 0.5\n tap UI_PrestigeFacilities/Buy\n see \"not have enough\"\n expect sparks 2");
    Play("give sparks 1");
    // Listening starts only after the spark has been given, so the single note belongs to the
    // purchase.
    GlobalEvents::OnPrestigeCurrencyChanged.Add(m_Journal.Note("sparks"));
    Play("tap UI_PrestigeFacilities/Buy\n expect sparks 0\n see \"Lv 1\"");
    EXPECT_THAT(m_Journal.Take(), testing::ElementsAre("sparks"));
}

TEST_F(PrestigeMenusTest, NothingIsSoldPastTheLastLevelOrForAFacilityWithoutAnAbility) {
    // Level 25 is the last one, so the panel shows "CLEAR" and a tap on Buy must leave both the
    // sparks and the level alone.
    Account().SetFacilityPrestigeLevel(0, 25);
    ShowFirstFacility();
    Play("tap Ability\n wait 0.5\n see \"CLEAR\"\n tap UI_PrestigeFacilities/Buy\n expect sparks 2\n back");
    EXPECT_EQ(Account().GetFacilityPrestigeLevel(0), 25);

    // Without prestige data the facility has no ability, and even a direct panel event must not
    // open the panel.
    Global_GameSettings::Instance()->m_FacilitiesData[0].m_PrestigeData.reset();
    GlobalEvents::SendPrestigeFacilityPanelTap(0);
    Play("wait 0.1\n see-no UI_PrestigeFacilities");
}

TEST_F(PrestigeMenusTest, ASkinIsNotSoldOnceTheSparksAreGone) {
    Play("give sparks 10\n tap MenuArrow\n wait 0.5\n tap TabPrestigeShop\n tap ISLANDSKIN_WINTER/Buy");
    // The skin needs all 10 sparks. Taking one while the confirmation is open leaves 9, so
    // confirming has to test the balance again.
    Account().DecrementPrestigeCurrency(1);
    Play("tap Confirm\n see \"Not enough sparks!\"\n expect sparks 9");
    EXPECT_EQ(Account().GetIslandSkinUnlocked(1), 0);
}

TEST_F(PrestigeMenusTest, ASkinPriceLooksBuyableOnlyWhileTheSparksPayForIt) {
    // A card or button that is not found counts as not buyable. The check for true in the middle
    // of the test is what proves that the search finds them.
    const auto looksOpen = [] {
        SceneObject* skin = Scenes::ActiveRoot().FindBelow("ISLANDSKIN_WINTER");
        SceneObject* buy = skin ? skin->FindBelow("Buy") : nullptr;
        return buy &&
               buy->Get<UI_Button>()->Backing()->GetColor() == Global_GameSettings::Instance()->m_OriginalButtonColor;
    };
    Play("tap MenuArrow\n wait 0.5\n tap TabPrestigeShop");
    EXPECT_FALSE(looksOpen());
    Play("give sparks 10");
    EXPECT_TRUE(looksOpen());
    // The shop stays open throughout, so the colour has to follow the balance in both directions
    // without the tab being shown again.
    Account().DecrementPrestigeCurrency(1);
    EXPECT_FALSE(looksOpen());
}

TEST_F(PrestigeMenusTest, ThePlaceholderGivesTheHudBackWhenTouched) {
    Instantiate("Placeholder", UI_PlaceholderPrestige::Build);
    GlobalEvents::SendPrestigeCutsceneStart();
    Play("wait 0.5\n tap PrestigeCover\n see \"You have started a new island!\"\n tap MenuArrow");
}

} // namespace
} // namespace plink
