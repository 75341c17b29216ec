/*
 * Plays scripts against a running game and compares what is then seen, heard, uploaded or opened
 * with what the settings screen promises. The first tests take one promise each: sound switches,
 * the cloud save, the connect button, web links and development buttons. The tour then walks one
 * language through a chain of screens, and each Look measures whatever panel the script before it
 * has opened. Scripts therefore build on each other within a test, and a step moved elsewhere
 * changes what later ones find.
 */
#include "app/driver/Shown.h"
#include "engine/core/Screen.h"
#include "engine/ui/Widget.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "screens/account/CloudAccountTest.h"
#include "screens/account/UI_CountryMenu.h"
#include "screens/mail/UI_Mail_ItemBar.h"
#include "services/mail/MailManager.h"
#include "support/Mix.h"

namespace plink {
namespace {

class UI_SettingsTest : public CloudAccountTest {
protected:
    // The tests read a found touch point as a button that can be pressed, and none as a button
    // held back.
    static bool CanConnect() { return Shown::FindTouchPoint({"Connect"}).has_value(); }
};

TEST_F(UI_SettingsTest, TheSwitchesSilenceTheGameAndOutlastARestart) {
    Play("skip-tutorial\n wait 3");
    // Something must be audible first, or the silence checked below would prove nothing.
    EXPECT_THAT(Mix::AudibleClips(), testing::Not(testing::IsEmpty()));
    // Turning Music off must leave Sound ticked, so the two switches are shown to be independent
    // before both are off.
    Play("tap Settings\n tap Music\n see-no Music/Tick\n see Sound/Tick\n tap Sound\n wait 3");
    EXPECT_THAT(Mix::AudibleClips(), testing::IsEmpty());
    Play("restart\n begin\n tap Settings\n see-no Music/Tick\n see-no Sound/Tick");
    EXPECT_THAT(Mix::AudibleClips(), testing::IsEmpty());
    // Sound stays off here, so whatever is heard after this restart comes back through the Music
    // switch alone.
    Play("tap Music\n restart\n begin\n tap Settings\n see Music/Tick\n see-no Sound/Tick");
    EXPECT_THAT(Mix::AudibleClips(), testing::Not(testing::IsEmpty()));
}

TEST_F(UI_SettingsTest, NothingIsUploadedWhileItIsOpen) {
    const std::string userId = StartDevice("phone");
    // The stored file is taken before the gems are given. Thirty seconds with the screen open must
    // leave it equal, although the player's data has changed.
    const std::string before = CloudFile(SaveFileType::USER, userId);
    Play("tap Settings\n give gems 41\n wait 30");
    EXPECT_EQ(CloudFile(SaveFileType::USER, userId), before);
    // Leaving the screen lets the upload happen. The expected time stops after the first digit of
    // the minute, so a save from 12:00 to 12:09 fits.
    Play("back\n wait 10\n tap Settings\n see \"Gems: 41\"\n see \"Last Cloud Save: 03/02/2026 12:0\"\n see \"" +
         userId + '"');
}

TEST_F(UI_SettingsTest, ConnectingNeedsTheNetworkAndACheckedAccount) {
    StartDevice("phone");
    Play("online off\n wait 4\n tap Settings\n see \"No Internet Connection\"");
    EXPECT_FALSE(CanConnect());
    Play("online on\n wait 6\n see \"HQ Level: 1\"");
    EXPECT_TRUE(CanConnect());

    // The returning network must not release the button before the cloud has answered.
    Play("allow-error \"DB faulted!\"\n back\n online off\n restart\n begin\n tap Settings");
    // Set while the network is still off, so that the fault is already waiting when the first
    // requests go out.
    FailRequest(3, CloudFault::Kind::TimeOut); // the sign-in marker
    // After twelve seconds the network message has gone but the check is unfinished, and the
    // button must still be held back. Twenty more seconds let the check end.
    Play("online on\n wait 12\n see-no \"No Internet Connection\"\n see \"We are checking your data\"");
    EXPECT_FALSE(CanConnect());
    Play("wait 20\n see-no \"We are checking your data\"\n see \"HQ Level: 1\"");
    EXPECT_TRUE(CanConnect());
}

TEST_F(UI_SettingsTest, ALinkShowsOnlyWithItsAddress) {
    Play("wait 1\n see-no PolicyLink\n see-no \"link below\"\n skip-tutorial\n tap Settings\n see-no Privacy\n see-no "
         "Follow");
    // The addresses are set in the running game and the screen is opened anew to show them. Both
    // taps work in Japanese too, so they find the links by name and not by their English text.
    m_Driver.Settings().web.privacyPolicy = "https://example.org/privacy";
    m_Driver.Settings().web.socialPage = "https://example.org/page";
    Play("language JA\n tap Settings\n tap Privacy\n tap SocialPage");
    EXPECT_THAT(m_Driver.World().opened,
                testing::ElementsAre("https://example.org/privacy", "https://example.org/page"));
}

TEST_F(UI_SettingsTest, TheDevelopmentButtonsAct) {
    m_Driver.Settings().web.sharedPicture = "https://example.org/island.png";
    // The environment is set before the screen is opened, since the screen shows it and offers
    // these buttons. Reload leads back to the start, which is why the script has to begin again
    // before it expects no panels.
    Play(R"(set environment DEVELOPMENT
            skip-tutorial
            tap Settings
            see "DEVELOPMENT"
            tap Cheat
            expect gems 1000
            expect rudar > 9E+8
            tap ShareLink
            tap OpenLink
            tap-while CloseSheet
            tap Reload
            begin
            expect panels "")");
    // Two link buttons were pressed, yet one address was opened, so exactly one of them goes
    // through the browser.
    EXPECT_THAT(m_Driver.World().opened, testing::ElementsAre("https://example.org/island.png"));
}

// Every screen in one language, at every shape. With PLINK_SHOTS set, each leaves its picture in that folder.
class ScreenTourTest : public CloudAccountTest, public testing::WithParamInterface<const char*> {
protected:
    // The name marks both failures and pictures, as in "JA-540x720-mail.png". The last shape stays
    // in force when this returns, so the scripts between two calls run at 540x960.
    void Look(const std::string& screen) {
        for (const std::string shape : {"540x720", "540x1200", "540x960"}) {
            Play("size " + shape + "\n wait 0.3\n check-texts");
            ExpectPanelsOnScreen(screen + " " + shape);
            if (const char* folder = std::getenv("PLINK_SHOTS"))
                Play("shot " + std::string(folder) + "/" + GetParam() + "-" + shape + "-" + screen + ".png");
        }
    }
    // The loading screen's popups have no panel canvas; the text check still covers them.
    static void ExpectPanelsOnScreen(const std::string& what) {
        if (!UI_UICanvasScript::HasInstance())
            return;
        for (const SceneObject* panel : UI_UICanvasScript::Instance()->Owner().Children()) {
            // Panels without a ribbon are passed over. Heights grow upwards: the ribbon's top may
            // not pass the screen's height, 720 at the smallest shape, and the bottom of the frame
            // around it may not fall below 0.
            if (const SceneObject* ribbon = panel->Find("Frame/Ribbon")) {
                EXPECT_LE(ribbon->GetWidget()->ScreenRect().max.y, Screen::Size().y) << what;
                EXPECT_GE(ribbon->Parent()->GetWidget()->ScreenRect().min.y, 0.0f) << what;
            }
        }
    }
};

TEST_P(ScreenTourTest, EveryTextFits) {
    const std::string language = std::string("language ") + GetParam();
    m_Driver.Settings().web.privacyPolicy = m_Driver.Settings().web.socialPage = "https://example.org";
    // The consent comes before anything is loaded, in the language chosen on an earlier start.
    Play("wait 0.1");
    // Written straight into the preferences, because no settings screen can be reached before the
    // consent. The restart then reads it. The parameter must be the name of a language, as the
    // parsed value is used unchecked.
    PlayerPreferenceInterface::Instance()->SetLanguagePref(*ParseEnum<LanguageEnum>(GetParam()));
    Play("restart\n wait 1");
    Look("privacy");

    Play("device phone\n skip-tutorial\n" + language + "\n tap Settings");
    Look("settings-new");
    Play("back");
    Synchronise();
    MailManager::Instance()->SendLocalMail(RewardTypeEnum::GEMS, 25, "QUESTCHAIN_PREP_TITLE");
    // A local mail is named after the second in which it was sent.
    Play("wait 1.5");
    MailManager::Instance()->SendLocalMail(RewardTypeEnum::TROOPS, 1, "MENU_ACHIEVEMENTS_QUEST_VETTOR_TEXT",
                                           "TROOP_TIKO_01_1STAR");
    Play("wait 1\n tap Mail\n wait-for MailBar");
    // Two bars show that the second mail did not take the place of the first, which an equal name
    // would have caused.
    EXPECT_EQ(UI_UICanvasScript::Instance()->Owner().GetAllInChildren<UI_Mail_ItemBar>().size(), 2u);
    Look("mail");
    Play("back\n tap Settings");
    // Long amounts are given so that the statistics and settings have wide texts to fit.
    Play("give hq 1234\n fill-troops 10\n give rudar 1.23456E+40\n give gems 123456\n give sparks 12345");
    Synchronise();
    Play("tap NamePlate");
    Look("statistics");
    Play("back");
    LinkTo("A rather long profile name");
    Play("tap Settings");
    Look("settings");
    Play("tap UI_Settings/Language");
    Look("languages");
    // Typing a letter and deleting it leaves the field edited but empty, and this state is
    // measured.
    Play("back\n tap ChangeName\n tap UI_Register/Name\n type x\n press backspace");
    Look("name");
    Play("back\n tap PatchNotes");
    Look("notes");
    Play("back\n back");
    // Built directly on the canvas instead of being reached by taps, so the panels before it are
    // closed first.
    Instantiate("Countries", UI_CountryMenu::Build, &UI_UICanvasScript::Instance()->Owner());
    Look("countries");

    Play("device tablet\n skip-tutorial\n" + language);
    Synchronise();
    Play("tap Settings\n tap Connect");
    Look("link");
    Play("back");
    // The phone linked this same name above, so the tablet signs in to an account that already has
    // a player, and a transfer is offered.
    LogInAs("A rather long profile name");
    Play("wait-for UI_TransferAccount");
    Look("transfer");

    // The wiped phone plays offline first. It then has progress of its own when the network brings
    // back the cloud's, and the player must choose.
    Play("device wiped phone\n online off\n skip-tutorial\n" + language + "\n online on\n wait-for UI_ChooseAccount");
    Look("choice");
    Play("tap UI_ChooseAccount/Cloud\n tap UI_ChooseAccount/Confirm");
    Look("choice-confirm");
}

// The language itself ends the test's name, as in EveryTextFits/JA, so a failure tells which one
// does not fit.
INSTANTIATE_TEST_SUITE_P(MenuLanguages, ScreenTourTest, testing::Values("EN", "JA", "ZH", "ID"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace plink
