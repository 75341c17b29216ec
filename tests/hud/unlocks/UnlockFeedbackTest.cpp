/*
 * Queues unlock icons and follows them from waiting, through their flight to a button, to being
 * gone. Queue adds the same troop as often as asked, so tests differ only in count, timing and
 * what blocks the queue. CalculateDisplayAmount serves as the number still waiting.
 */
#include "hud/HudTest.h"

#include "foundation/templates/TemplateDataManager.h"
#include "hud/unlocks/UI_FeedbackUnlockIcon.h"
#include "hud/unlocks/UnlockFeedbackManager.h"
#include "hud/widgets/UI_Button.h"

namespace plink {
namespace {

class UnlockFeedbackTest : public HudTest {
protected:
    static UnlockFeedbackManager& Unlocks() { return *UnlockFeedbackManager::Instance(); }
    static void Queue(int count) {
        for (int i = 0; i < count; ++i)
            Unlocks().AddToFeedbackQueue("TROOP_TIKO_01_1STAR", Unlocks().m_TroopsTabButton,
                                         Menu().m_SlidingButton->Owner(), DisplayItemType::TROOP);
    }
    static SceneObject& FirstIcon() { return Unlocks().m_DisplayIcons.back()->Owner(); }
};

TEST_F(UnlockFeedbackTest, IconsWaitForPopupsAndDialoguesAndThenLeaveOneByOne) {
    Hud().ShowNoAdsPopup();
    Queue(3);
    Play("wait 2\n see-no UnlockIcon\n tap OK\n wait 0.4\n see UnlockIcon");
    // One of the three has left 0.4 seconds after the popup closed, so two remain. The dialogue
    // then holds both back, and 2.2 seconds after it ends they are gone too.
    EXPECT_EQ(Unlocks().CalculateDisplayAmount(), 2);

    GlobalEvents::SendDialogPlaying(true);
    Play("wait 2");
    EXPECT_EQ(Unlocks().CalculateDisplayAmount(), 2);
    GlobalEvents::SendDialogPlaying(false);
    Play("wait 2.2\n see-no UnlockIcon");
    EXPECT_EQ(Unlocks().CalculateDisplayAmount(), 0);
}

TEST_F(UnlockFeedbackTest, AnIconLandsOnItsTabOrOnTheArrowOfTheClosedMenu) {
    // The menu starts closed, so the first icon goes to the arrow. The tap at the end of the pass
    // opens the menu for the tab's turn.
    for (const Handle<UI_Button>& target : {Hud().m_ArrowUp, Hud().m_CatTroops}) {
        Queue(1);
        Play("wait 2");
        EXPECT_TRUE(target->GetWidget().ContainsScreenPoint(Vec2(FirstIcon().Position())));
        Play("tap MenuArrow");
    }
}

TEST_F(UnlockFeedbackTest, RestartingABusyIconLeavesNoEffectBehind) {
    std::vector<Handle<SceneObject>> effects;
    // The callback keeps a handle to each glow made. A handle tests false once its object is
    // destroyed, which shows that the restart removed the first glow.
    TemplateDataManager::Instance()->m_FXItemsUnlocked = {"Glow", [&](SceneObject& fx) { effects.emplace_back(fx); }};
    Queue(1);
    Play("wait 0.6");
    Queue(1);
    Play("wait 0.6");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_FALSE(effects[0]);
    Play("tap UnlockIcon");
    EXPECT_FALSE(FirstIcon().IsActive() || effects[1]);
}

} // namespace
} // namespace plink
