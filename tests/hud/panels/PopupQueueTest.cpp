#include "hud/HudTest.h"

#include "engine/core/Local.h"
#include "engine/input/Input.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/dialogue/OpenDialogue.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the queue opened, in order. It outlives a reload, as the queue's openers do.
struct Opened {
    std::vector<std::string> entries;
};

std::vector<std::string> TakeOpened() {
    return std::exchange(Local<Opened>().entries, {});
}

void NoteOnly(const std::string& entry) {
    Local<Opened>().entries.push_back(entry);
}

// Notes its name and opens a message box with that title.
void OpenBox(const std::string& title) {
    NoteOnly(title);
    PlayerUIManager::Instance()->CreatePopupOneButton(title, "", "OK", nullptr, false);
}

class PopupQueueTest : public HudTest {
protected:
    // Reloads the game, for the same player or into another account, and waits until the island is back.
    void Reload(bool toAnotherAccount = false) {
        if (toAnotherAccount)
            Global_TransitionManager::Instance()->LoadLoadingScene(Player().m_UniqueUserID, Player());
        else
            Global_TransitionManager::Instance()->LoadLoadingScene();
        Play("begin\n unwind");
    }
};

TEST_F(PopupQueueTest, EachWaitsForTheOneBeforeAndComesInItsOrderOnce) {
    Play("tap Settings");
    PopupQueue::Show("first", &OpenBox, "FIRST");
    PopupQueue::Show("second", &OpenBox, "SECOND");
    // Asked for again, the first keeps its place and opens once.
    PopupQueue::Show("first", &OpenBox, "FIRST AGAIN");
    PopupQueue::Show("nothing", &NoteOnly, "opened nothing");
    PopupQueue::Show("last", &OpenBox, "LAST");
    Play("wait 1");
    EXPECT_THAT(TakeOpened(), IsEmpty());
    EXPECT_FALSE(PopupQueue::MayInterrupt());

    Play("back\n wait 0.1\n see \"FIRST AGAIN\"");
    EXPECT_THAT(TakeOpened(), ElementsAre("FIRST AGAIN"));
    Play("tap OK\n wait 0.1\n see \"SECOND\"");
    // One that shows nothing lets the next come at once.
    Play("tap OK\n wait 0.1\n see \"LAST\"");
    EXPECT_THAT(TakeOpened(), ElementsAre("SECOND", "opened nothing", "LAST"));
    Play("tap OK\n wait 0.1");
    EXPECT_TRUE(PopupQueue::MayInterrupt());
    EXPECT_TRUE(PopupQueue::Instance()->IsEmpty());
}

TEST_F(PopupQueueTest, WaitsForTheMenuAModeATextFieldAndADialogue) {
    const auto check = [this](const std::string& what, const std::string& hold, const std::string& release) {
        Play(hold);
        PopupQueue::Show("box", &OpenBox, "WAITED");
        Play("wait 1");
        EXPECT_THAT(TakeOpened(), IsEmpty()) << what;
        Play(release + "\n wait 0.5\n see \"WAITED\"\n tap OK");
        EXPECT_THAT(TakeOpened(), ElementsAre("WAITED")) << what;
    };
    check("the menu", "tap MenuArrow", "back");
    check("the photo mode", "tap PictureMode", "back");
    check("the edit mode", "tap EditMode", "tap Back");

    // A field that takes text, wherever it is.
    Input::BeginTextInput(Rect{{0, 0}, {100, 40}});
    PopupQueue::Show("box", &OpenBox, "TYPED");
    Play("wait 1");
    EXPECT_THAT(TakeOpened(), IsEmpty());
    Input::EndTextInput();
    Play("wait 0.1\n see \"TYPED\"\n tap OK");
    EXPECT_THAT(TakeOpened(), ElementsAre("TYPED"));

    OpenDialogue("TutorialTroop", 40);
    PopupQueue::Show("box", &OpenBox, "AFTER THE TALK");
    Play("wait 1");
    EXPECT_THAT(TakeOpened(), IsEmpty());
    Play("tap-while Dialogue\n wait 0.5\n see \"AFTER THE TALK\"");
    EXPECT_THAT(TakeOpened(), ElementsAre("AFTER THE TALK"));
}

// A reload keeps what waits for the same player, in its order, and drops it for another account. What has been shown
// does not come again after the next one.
TEST_F(PopupQueueTest, WhatWaitsOutlivesAReloadForTheSamePlayerOnly) {
    struct Case {
        const char* what;
        bool toAnotherAccount;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"the same player", false, {"FIRST", "SECOND"}},
        {"another account", true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Play("tap Settings");
        PopupQueue::Show("first", &OpenBox, "FIRST");
        PopupQueue::Show("second", &OpenBox, "SECOND");
        Play("wait 1");
        ASSERT_THAT(TakeOpened(), IsEmpty());

        Reload(test.toAnotherAccount);
        EXPECT_THAT(TakeOpened(), test.shown);
        EXPECT_TRUE(PopupQueue::Instance()->IsEmpty());

        Reload();
        EXPECT_THAT(TakeOpened(), IsEmpty());
    }
}

// What the queue opened and the player has not closed when a reload for the same player comes opens again first, before
// what waited behind it, and once. One closed just before the reload, in the same frame, does not; nor does anything
// after a reload into another account.
TEST_F(PopupQueueTest, WhatIsOpenAtAReloadOpensAgainUnlessItWasClosed) {
    struct Case {
        const char* what;
        bool closedFirst;
        bool toAnotherAccount;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"left open", false, false, {"OPEN", "BEHIND"}},
        {"closed in the frame of the reload", true, false, {"BEHIND"}},
        {"left open, into another account", false, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        PopupQueue::Show("open", &OpenBox, "OPEN");
        Play("wait 0.1\n see \"OPEN\"");
        ASSERT_THAT(TakeOpened(), ElementsAre("OPEN"));
        PopupQueue::Show("behind", &OpenBox, "BEHIND");
        EXPECT_EQ(PopupQueue::Instance()->ShowingKey(), "open");

        if (test.closedFirst)
            UI_Panel::Instance()->PopPanel();
        Reload(test.toAnotherAccount);
        EXPECT_THAT(TakeOpened(), test.shown);
        EXPECT_EQ(PopupQueue::Instance()->ShowingKey(), std::nullopt);

        // Closed in the new scene, none of it comes after the next reload.
        Reload();
        EXPECT_THAT(TakeOpened(), IsEmpty());
    }
}

// A welcome back that is open when a new language reloads the game, as the language menu's confirm does, opens again in
// that language with the amount that it showed, pays nothing on opening, and its advertisement doubles it once.
TEST_F(PopupQueueTest, AnOpenWelcomeBackOpensAgainInANewLanguage) {
    Play("give hq 30\n give rudar 1000000\n tap MenuArrow\n tap TabFacilities\n tap PLK_FAC_CAVE_Bar/Buy\n wait 2\n"
         "unwind");
    Play("away 60\n wait 0.5\n see \"WELCOME BACK!\"\n remember");
    PlayerPreferenceInterface::Instance()->SetLanguagePref(LanguageEnum::JA);
    Global_TransitionManager::Instance()->LoadLoadingScene();
    Play("begin\n see \"おかえりなさい！\"\n see \"240 ルダー\"\n expect rudar < before+20");
    Play("tap Confirm\n wait-for \"報酬を受け取る！\" 60\n tap \"報酬を受け取る！\"\n expect rudar >= before+240\n"
         "expect rudar < before+280\n wait 5\n expect panels \"\"");

    // Claimed, it does not come again after the next reload.
    Global_TransitionManager::Instance()->LoadLoadingScene();
    Play("begin\n wait 1\n expect panels \"\"\n see-no \"おかえりなさい！\"");
}

// A story dialogue that waits behind the settings comes after the reload of a new language, in that language, and the
// registration that it leads to follows it.
TEST_F(PopupQueueTest, AStoryDialogueAndTheRegistrationAfterItOutliveANewLanguage) {
    Play("give hq 100\n tap Settings");
    GlobalEvents::SendStoryQuestTriggered(6);
    Play("wait 1\n see-no Dialogue");
    Play("tap UI_Settings/Language\n tap \"日本語\"\n tap Confirm\n begin");
    Play("see RightName/Name \"ヴェッター\"\n tap-while Dialogue\n wait 0.5");
    // The name is asked for once, and the dialogue does not come again.
    Play("expect panels UI_Register\n wait 1\n expect panels UI_Register\n see-no Dialogue");
}

} // namespace
} // namespace plink
