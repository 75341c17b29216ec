#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Inspection.h"
#include "foundation/text/Strings.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <set>

namespace plink {
namespace {

// A touch acts only where it lands: on a button, a bubble or a covering layer it pays no island tap. These press what
// a finger can reach, at screen positions, as the player does.
class TouchRouteTest : public GameTest {
protected:
    // Each widget that a touch at its middle would land on, by its path.
    static std::vector<std::string> TouchedWidgets() {
        std::vector<std::string> paths;
        for (const VisibleWidget& widget : ListVisibleWidgets())
            if (!widget.rect.IsEmpty() && Pointer::WidgetAt(widget.rect.Center()) == widget.object)
                paths.push_back(widget.object->Path());
        return paths;
    }

    static std::optional<Vec2> MiddleOf(const std::string& path) {
        for (const VisibleWidget& widget : ListVisibleWidgets())
            if (widget.object->Path() == path && Pointer::WidgetAt(widget.rect.Center()) == widget.object)
                return widget.rect.Center();
        return std::nullopt;
    }

    // In the script's terms: fractions of the screen from its top left.
    static std::string TapAt(Vec2 pixels) {
        const Vec2 at = pixels / Screen::Size();
        return fmt::format("tap-at {:.4f} {:.4f}", at.x, 1.0f - at.y);
    }

    std::string State(std::string_view key) const { return m_Driver.StateOf(key); }

    // What the command says when it fails.
    std::string Failure(std::string_view line) {
        try {
            Play(line);
        } catch (const CommandFailure& failure) {
            return failure.what();
        }
        return "it did not fail";
    }

    std::string Dumped() {
        m_Printed.str("");
        Play("dump");
        return m_Printed.str();
    }

    // Presses each widget that `reach` shows, each time from a main screen that `reach` has led to again, and
    // returns how many it pressed.
    int PressEach(const std::string& reach) {
        Play("unwind\n" + reach);
        int pressed = 0;
        for (const std::string& path : TouchedWidgets()) {
            Play("unwind\n" + reach);
            const auto middle = MiddleOf(path);
            if (!middle)
                continue;
            const std::string taps = State("taps");
            Play(TapAt(*middle) + "\n wait 0.5");
            EXPECT_EQ(State("taps"), taps) << "a press on " << path << " after \"" << reach << "\"";
            ++pressed;
        }
        return pressed;
    }
};

TEST_F(TouchRouteTest, NoButtonOfTheMainScreenOrOfAMenuTabPaysATap) {
    Play("skip-tutorial\n give hq 300\n give rudar 1e9\n give gems 500\n give sparks 50\n fill-troops 3");
    const char* const screens[] = {
        "",
        "tap MenuArrow\n tap TabHQ",
        "tap MenuArrow\n tap TabFacilities",
        "tap MenuArrow\n tap TabBuildings",
        "tap MenuArrow\n tap TabTroops",
        "tap MenuArrow\n tap TabGemShop",
        "tap MenuArrow\n tap TabPrestigeShop",
    };
    int pressed = 0;
    for (const char* reach : screens)
        pressed += PressEach(reach);
    EXPECT_GT(pressed, 40);

    // The island itself still pays.
    Play("unwind\n remember\n tap-at 0.5 0.4 3\n wait 0.3\n expect taps before+3");
}

TEST_F(TouchRouteTest, DuringTheTutorialOnlyTheIslandPaysAndTheFirstQuestTakesExactlyTwenty) {
    Play("begin\n wait-for Dialogue\n tap-while Dialogue\n wait 1\n follow-pointer\n expect taps 20\n"
         "wait-for \"QUEST COMPLETE!\"\n tap Confirm\n expect taps 20\n tap-while Dialogue\n tap Confirm\n"
         "expect taps 20\n expect tutorial_stage 1");
    // The second quest shows the HUD, most of it closed to the player for now. Every press on it, and on what it
    // opens, pays nothing; each widget is pressed once.
    std::set<std::string> done;
    for (bool more = true; more;) {
        more = false;
        for (const std::string& path : TouchedWidgets()) {
            if (!done.insert(path).second)
                continue;
            Play(TapAt(*MiddleOf(path)) + "\n wait 0.5\n expect taps 20");
            more = true;
            break;
        }
    }
    EXPECT_GT(done.size(), 10u);
}

TEST_F(TouchRouteTest, AFingerPopsABubbleAnywhereOnItsPictureForFiveTaps) {
    Play("skip-tutorial\n fill-troops 1");
    for (const Vec2 onPicture : {Vec2(0.5f, 0.5f), Vec2(0.2f, 0.75f)}) {
        ASSERT_TRUE(RunUntil([this] { return Strings::Contains(Dumped(), "Middle/Balloon"); }));
        // Where `dump` shows it, as a script would read it.
        const std::string dumped = Dumped();
        const std::string line = Strings::Split(dumped.substr(dumped.find("Middle/Balloon")), "\n").front();
        float left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "Middle/Balloon [%f %f %f %f]", &left, &top, &right, &bottom), 4) << line;
        const Vec2 at = Vec2(left, top) + (Vec2(right, bottom) - Vec2(left, top)) * onPicture;
        Play("remember");
        const std::string rudar = State("rudar");
        Play(fmt::format("tap-at {:.4f} {:.4f}\n wait 0.1", at.x, at.y));
        EXPECT_EQ(State("taps"), "0");
        EXPECT_EQ(State("rudar"), std::to_string(std::stoi(rudar) + 5 * std::stoi(State("tap_rate"))));
        Play("see-no Middle/Balloon");
    }
}

// `tap` goes where a finger would, and reaches a 3D object only where it shows, uncovered, and takes the press.
TEST_F(TouchRouteTest, TapReachesA3DObjectOnlyWhereAFingerWould) {
    Play("skip-tutorial\n fill-troops 1\n wait 1");
    EXPECT_THAT(Failure("tap Grass_1"), testing::HasSubstr("takes no touches now"));
    Play("tap Settings");
    EXPECT_THAT(Failure("tap TROOP_TIKO_01_1STAR"), testing::HasSubstr("covered"));
    Play("unwind\n remember\n tap TROOP_TIKO_01_1STAR\n wait 0.1");
    EXPECT_TRUE(PlinkCameraManager::Instance()->m_ViewingTroop);
    // The camera goes to the troop at once, and a touch counts for the island only in the normal view.
    Play("expect taps before");
    // `dump` lists the 3D objects that take touches now: the tiles only in edit mode.
    Play("unwind");
    EXPECT_THAT(Dumped(), testing::Not(testing::HasSubstr("Grass_1 [")));
    Play("tap EditMode");
    EXPECT_THAT(Dumped(), testing::HasSubstr("Grass_1 ["));
}

TEST_F(TouchRouteTest, ADragTurnsTheIslandOnlyIfItBeganOnTheIsland) {
    Play("skip-tutorial");
    const float& yaw = PlinkCameraManager::Instance()->m_RotationAngle;
    const float before = yaw;
    Play("drag 0.09 0.125 0.6 0.3");
    EXPECT_EQ(yaw, before) << "from the quest button";
    Play("drag 0.3 0.4 0.8 0.4");
    EXPECT_NE(yaw, before);
}

} // namespace
} // namespace plink
