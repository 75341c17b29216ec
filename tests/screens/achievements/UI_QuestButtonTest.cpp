/*
 * Checks where the quest button leads and when its mark is shown, as stories, dailies and the date
 * change. Each test brings about one state by an event, a saved preference or a shift of the
 * clock, then follows the button in a single script. The order of the script's lines matters,
 * because a visit itself changes what the next tap opens.
 */
#include "foundation/GlobalEvents.h"
#include "player_data/preferences/PlayerPreference.h"
#include "support/GameTest.h"

namespace plink {
namespace {

class UI_QuestButtonTest : public GameTest {
protected:
    UI_QuestButtonTest() {
        Play("skip-tutorial");
        PlayerPreference::SetContextualTutorialState("questmenu", 1);
    }
};

TEST_F(UI_QuestButtonTest, AStoryThatIsDueComesFirstAndItsTaskIsShownOnce) {
    // One event makes a story due. The first tap plays its dialogue with no panel open, the second
    // shows the story's task, and the third opens the ordinary quests because the task has been
    // seen.
    GlobalEvents::SendAchievementProgressEvent("PIRATE_SHOTDOWN", 1);
    Play(R"(tap UI_QuestButton
            see Dialogue
            expect panels ""
            tap-while Dialogue
            see UI_QuestButton/Mark
            see "QUESTS"
            tap UI_QuestButton
            see Story0
            back
            see-no UI_QuestButton/Mark
            tap UI_QuestButton
            see QuestChain
            see-no Story0)");
}

TEST_F(UI_QuestButtonTest, TheQuestTabIsIntroducedOnTheFirstVisitOnly) {
    // Undoes the fixture's setting so that this counts as the first visit. The restart shows that
    // the visit was saved.
    PlayerPreference::SetContextualTutorialState("questmenu", 0);
    Play(R"(tap UI_QuestButton
            see DAILYQUEST_001
            see-no Dialogue
            tap QuestTab
            see Dialogue
            tap-while Dialogue
            restart
            begin
            tap UI_QuestButton
            tap QuestTab
            see-no Dialogue)");
}

TEST_F(UI_QuestButtonTest, MidnightTakesTheMarksOfAnUncollectedDailyAway) {
    // 43150 seconds is 50 short of twelve hours, so the 60 second wait below passes that point by
    // about ten.
    Play("restart 43150\n begin");
    // Five events complete this daily. It is left uncollected, so both marks are on until the day
    // ends.
    for (int bubble = 0; bubble < 5; ++bubble)
        GlobalEvents::SendDailyAchievementProgressEvent("DAILYQUEST_004");
    Play(R"(see UI_QuestButton/Mark
            see Achievements/Mark
            wait 60
            see-no UI_QuestButton/Mark
            see-no Achievements/Mark)");
}

} // namespace
} // namespace plink
