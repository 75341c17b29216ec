/*
 * Drives the game into places where a player can be, such as a popup, a dialogue or the picture
 * mode, and checks that one unwind command leads back to the main screen. Each case plays three
 * scripts in turn: the way in, the unwind, and a check that three taps count and raise the
 * balance. A second test opens a popup that cannot be left and expects unwind to fail.
 */
#include "engine/Engine.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using testing::HasSubstr;

using UnwindTest = GameTest;

// Proves the island earns from a tap on the head, with nothing over it.
constexpr std::string_view kOnAPlayableMainScreen = R"(
    expect panels ""
    see MenuArrow
    see-no TabHQ
    see-no Dialogue
    remember
    tap-at 0.5 0.5 3
    wait 0.3
    expect taps >= before+3
    expect rudar > before)";

TEST_F(UnwindTest, LeadsBackToAPlayableMainScreenFromWhereverAPlayerCanBe) {
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"the privacy popup", "wait 3\n see UI_PrivacyPolicy"},
        {"a dialogue, which keeps the back key", "begin\n wait-for Dialogue"},
        {"a quest popup of the tutorial",
         "begin\n wait-for Dialogue\n tap-while Dialogue\n wait 1\n follow-pointer\n wait-for \"QUEST COMPLETE!\""},
        {"screens over the open menu", "skip-tutorial\n tap MenuArrow\n tap Settings\n tap LanguageRow/Language\n"
                                       "expect panels UI_Settings,UI_Languages"},
        {"the edit mode", "skip-tutorial\n tap EditMode\n see-no MenuArrow"},
        {"the picture mode", "skip-tutorial\n tap PictureMode\n see-no MenuArrow"},
        {"the question whether to quit", "skip-tutorial\n back\n see \"EXIT GAME\""},
        {"a welcome over the open menu",
         "skip-tutorial\n give hq 30\n give rudar 1000000\n tap MenuArrow\n tap TabFacilities\n"
         "tap PLK_FAC_CAVE_Bar/Buy\n wait 2\n away 600\n wait 0.5\n see \"WELCOME BACK!\""},
    };
    // Each case names its own device, from 1 for the privacy popup to 8 for the welcome. The catch
    // sits inside the loop, so a failing case is reported by name and the next ones still run.
    for (int device = 0; const auto& [name, script] : cases) {
        try {
            Play("device " + std::to_string(++device) + "\n" + script);
            Play("unwind");
            Play(kOnAPlayableMainScreen);
            EXPECT_FALSE(Engine::Get().IsQuitRequested()) << name;
        } catch (const CommandFailure& failure) {
            ADD_FAILURE() << "from " << name << ": " << failure.what();
        }
    }
}

TEST_F(UnwindTest, FailsWhereNoKeyOrButtonLeadsBack) {
    Play("skip-tutorial\n set required-version 99.0\n restart\n begin\n wait 1\n expect panels UI_Popup");
    try {
        // If this returns, the test has failed; the expected way on is the throw.
        Play("unwind");
        ADD_FAILURE() << "a forced update was got past";
    } catch (const CommandFailure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("cannot get back to the main screen; open: \"UI_Popup\""));
    }
}

} // namespace
} // namespace plink
