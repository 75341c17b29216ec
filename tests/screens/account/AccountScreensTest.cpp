/*
 * Drives the naming, account choice and country screens through scripted touches and checks both
 * what is shown and what is stored. The fixture supplies the devices and the cloud, and where a
 * screen is hard to reach by play the test opens it with an event or builds it directly. Most
 * scripts begin by skipping the tutorial, so that it does not get in the way.
 */
#include "economy/story/StoryQuestModule.h"
#include "engine/ui/InputField.h"
#include "foundation/GlobalEvents.h"
#include "hud/panels/UI_Panel.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "player_data/preferences/PlayerPreference.h"
#include "screens/account/CloudAccountTest.h"
#include "screens/account/UI_CountryMenu.h"
#include "screens/shared/Dialogs.h"

namespace plink {
namespace {

using AccountScreensTest = CloudAccountTest;

TEST_F(AccountScreensTest, TheStorysNamingOffersANameAndCannotBeDismissed) {
    Play("skip-tutorial");
    // Announcing the dialogue's end opens the naming without playing the story. Neither the back
    // key nor a Close button may get rid of it, and the name counts as changed only after Confirm.
    GlobalEvents::SendDialogueCompleteEvent(StoryQuestModule::kRegistrationDialogue);
    Play("wait 0.3\n back\n see \"Create Account\"\n see-no UI_Register/Close");
    EXPECT_FALSE(PlayerPreference::GetNameChanged());
    Play("tap Confirm\n see-no UI_Register");
    EXPECT_THAT(m_Driver.StateOf("name"), testing::MatchesRegex("Town[0-9]{1,3}"));
    EXPECT_TRUE(PlayerPreference::GetNameChanged());
}

TEST_F(AccountScreensTest, ARenameMustDifferAndIsStoredAsTyped) {
    Play("skip-tutorial\n give hq 100\n language KO\n tap Settings\n tap ChangeName");
    InputField& field = *UI_UICanvasScript::Instance()->Owner().GetInChildren<InputField>();
    field.SetText(" New User ");
    Play("tap-while Confirm\n see UI_Register");
    field.SetText(" new user and more");
    Play("tap Confirm");
    // The text is cut to its first eleven characters, with the leading space and the small letters
    // kept.
    EXPECT_EQ(m_Driver.StateOf("name"), " new user a");
}

TEST_F(AccountScreensTest, TheChoiceStaysAboveALaterPopupAndClosesOnlyItself) {
    StartDevice("phone");
    // The wiped phone starts offline and gets progress of its own, so coming online raises the
    // choice between two accounts.
    Play("device wiped phone\n online off\n skip-tutorial\n online on\n wait-for UI_ChooseAccount");
    screens::ShowNotice("PATCH_NOTES_HEADER", "MENU_NOCONNECTION");
    Play(R"(wait 0.3
            tap UI_ChooseAccount/Confirm
            tap UI_ChooseAccountConfirm/Confirm
            expect panels UI_Popup
            tap OK)");
}

TEST_F(AccountScreensTest, TheCountryMenuWritesItsChoiceIntoTheLocation) {
    Play("skip-tutorial");
    SceneObject& root = Instantiate("Countries", UI_CountryMenu::Build, &UI_UICanvasScript::Instance()->Owner());
    EXPECT_EQ(root.FindBelow("Left")->ChildCount(), 7);
    EXPECT_EQ(root.FindBelow("Right")->ChildCount(), 6);
    // The last tap wins, even across the two columns: Malaysia replaces Singapore, and Japan
    // replaces both.
    Play("wait 0.3\n tap Left/SINGAPORE\n tap Left/MALAYSIA\n tap Right/JAPAN\n tap Confirm\n see-no MALAYSIA");
    EXPECT_EQ(root.Get<UI_CountryMenu>()->m_LocationInputField->GetText(), "JAPAN");
    Play("tap Countries/Close\n see-no Location");
}

} // namespace
} // namespace plink
