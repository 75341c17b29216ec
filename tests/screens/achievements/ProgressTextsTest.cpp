/*
 * Opens the achievement screens, the chain reward popup and the calendars in several languages and
 * checks that their texts fit. The test body sets the season, level and language once, then
 * repeats both tours for each screen size. The tours write chain, story and calendar state
 * straight into the saved data and reopen a tab to have it drawn. Look does the checking at every
 * stop and reads m_Size for the picture's name, so the size has to be stored before a tour begins.
 */
#include "hud/panels/UI_Panel.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/UI_Achievements.h"
#include "support/GameTest.h"

#include <cstdlib>

namespace plink {
namespace {

using namespace achievements;

// Tours the achievement screens and the calendars in one language, at each screen shape. With PLINK_SHOTS set to a
// folder, it leaves a picture of each there.
class ProgressTextsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void Look(std::string_view name) {
        // The wait lets opening movements finish, since texts are measured where they come to
        // rest.
        Play("wait 0.5\n check-texts");
        if (const char* folder = std::getenv("PLINK_SHOTS"))
            Play(Strings::Format("shot {0}/{1}-{2}-{3}.png", folder, GetParam(), m_Size, name));
    }

    // Every line at that stage, or at its last.
    static void SetStoryStages(int stage) {
        for (const StoryQuestModule* module : Story().m_StoryQuestList) {
            // Stops at the line's last module when the stage lies beyond it: a line with three
            // stages registers its third when asked for 6. An empty line is skipped.
            while (module && module->m_QuestStage < stage && module->m_NextQuest)
                module = module->m_NextQuest;
            if (module)
                module->RegisterStoryQuestToUserData();
        }
    }

    void TourAchievements() {
        using enum QuestChainStatus;
        Play("tap Achievements");
        Look("daily");
        Play("tap AllTimeTab");
        Look("all-time");
        // Three of five days done gives a chain with both finished and open days.
        Preferences().SetQuestChainRequiredNumber(5);
        Preferences().SetQuestChainProgress(3);
        // The ready status comes last because the popup further down can be opened only from it.
        for (const auto status : {QUESTCHAIN_WAITING_FOR_RESET, QUESTCHAIN_COMPLETED_TODAY, QUESTCHAIN_REWARD_READY}) {
            Preferences().SetQuestChainStatus(int(status));
            // The status changes behind the open screen, so the tab is left and entered again to
            // show it.
            Play("tap DailyTab\n tap QuestTab");
            Look("quests" + std::to_string(int(status)));
        }
        for (int stage = 1; stage <= 6; ++stage) {
            SetStoryStages(stage);
            Play("tap NormalQuests\n tap StoryQuests");
            Look("story" + std::to_string(stage));
        }
        Play("tap CollectChain\n tap Offer1");
        Look("chain-reward");
        // The first step back closes the popup, the second the screen.
        Play("back\n back");

        UI_Panel::Open<UI_Achievements>(PanelEnum::UI_Achievements);
        Look("earlier-daily");
        Play("tap QuestTab");
        Look("earlier-quests");
        Play("back");
    }

    void TourCalendars() {
        // Both calendars stand partway, so that collected and open days are on the same page.
        Preferences().SetLastCalendarDay(4);
        Preferences().SetLastSeasonalCalendarDay(3);
        Play("tap Calendar");
        Look("calendar");
        Play("tap Next");
        Look("seasonal-calendar");
        Play("back");
    }

    std::string m_Size;
};

TEST_P(ProgressTextsTest, EveryTextFits) {
    // A season is needed because the calendar tour turns to the seasonal page.
    Play(Strings::Format("set season CHINESENEWYEAR\n skip-tutorial\n give hq 90\n language {0}", GetParam()));
    PlayerPreference::SetContextualTutorialState("questmenu", 1);
    for (const char* size : {"540x720", "540x960", "540x1200"}) {
        m_Size = size;
        Play("size " + m_Size + "\n wait 0.1");
        TourAchievements();
        TourCalendars();
    }

    // The last stages have the longest numbers.
    for (auto& [id, category] : Achievements().GetAchievements())
        category.m_CategoryLevel = category.m_AchievementCount - 1;
    // Runs after the loop, so it covers only 540x1200, the size that m_Size still holds.
    Play("tap Achievements\n tap AllTimeTab");
    Look("last-stages");
}

// Uses the language code as the name of each case, so a failure tells which language it was.
INSTANTIATE_TEST_SUITE_P(MenuLanguages, ProgressTextsTest, testing::Values("EN", "JA", "ZH", "ID"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace plink
