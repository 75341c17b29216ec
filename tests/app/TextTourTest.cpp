/*
 * Leads the game through its screens in four languages and runs check-texts on what it shows. Each
 * test takes the language from GetParam and switches to it before its first check. The tour of the
 * late game is a fixed script, in which a step relies on the screen that the one before it left
 * open; the tutorial is followed by reacting to whatever is on the screen.
 */
#include "support/GameTest.h"

#include "app/driver/Shown.h"

namespace plink {
namespace {

class TextTourTest : public GameTest, public testing::WithParamInterface<std::string> {};

// The screens that a late game reaches from its main screen. The account, mail, quest-chain and shop screens have tours
// of their own, next to their other tests.
TEST_P(TextTourTest, NoScreenShowsARawIdOrATextOutsideItsBox) {
    Play(R"(set season SUMMER
        skip-tutorial
        give hq 450
        give rudar 1E+40
        give gems 500
        fill-island
        fill-troops 25)");
    Play("language " + GetParam());
    // A "back" closes what an earlier step opened. Without it the next tap would look for its
    // target behind a panel, so a new stop needs its own way out.
    Play(R"(
        give sparks 30
        tap-while Dialogue
        tap-at 0.5 0.4 6
        check-texts
        tap MenuArrow
        wait 0.5
        check-texts
        tap Prestige
        check-texts
        back
        tap TabFacilities
        tap PLK_FAC_CAVE_Bar/Buy
        wait 1
        check-texts
        tap Help
        check-texts
        back
        tap TabBuildings
        check-texts
        tap IconWell
        check-texts
        back
        tap Filter
        check-texts
        tap Filter
        tap TabTroops
        check-texts
        tap TabGemShop
        check-texts
        tap TabPrestigeShop
        check-texts
        tap MenuArrow
        wait 0.5
        tap UI_SeasonalShopHotButton
        wait 0.5
        check-texts
        back
        wait 0.5
        tap TopBar/Inventory
        check-texts
        back
        tap TopBar/Achievements
        check-texts
        back
        tap TopBar/Calendar
        check-texts
        back
        tap TopBar/Settings
        check-texts
        back
        tap TopBar/NamePlate
        check-texts
        back
        tap TopBar/Mail
        wait 1
        check-texts
        back
        away 60
        wait 1
        check-texts
        back
        back
        check-texts
        back
        tap PictureMode
        check-texts
        tap Back
        tap EditMode
        tap-at 0.4 0.6
        wait 1
        check-texts
        tap Back
        wait 1
        raids now
        wait-for Dialogue
        wait 3
        check-texts
        tap-while Dialogue
        wait 1
        check-texts
        wait 5
        check-texts
        fight-pirates
        wait-for UI_Popup
        check-texts
    )");
}

TEST_P(TextTourTest, NorDoesTheTutorial) {
    Play("begin");
    Play("language " + GetParam());
    Play("wait-for Dialogue");
    for (int step = 0; m_Driver.StateOf("tutorial_stage") != "6"; ++step) {
        // At 0.3 seconds or more a step, this allows at least 300 seconds of play before a stuck
        // tutorial fails.
        ASSERT_LT(step, 1000);
        // Checks before touching anything, so that each step is seen before it is tapped away.
        Play("wait 0.3\n check-texts");
        if (Shown::FindTouchPoint({"Dialogue"}))
            Play("tap Dialogue");
        else if (Shown::FindTouchPoint({"Confirm"}))
            Play("tap Confirm");
        else if (const auto pointer = Shown::FindPointer())
            m_Driver.Touch(*pointer);
    }
}

// The last argument names each case after its language, so a failure shows it, as in
// NorDoesTheTutorial/JA.
INSTANTIATE_TEST_SUITE_P(MenuLanguages, TextTourTest, testing::Values("EN", "JA", "ZH", "ID"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace plink
