/*
 * Plays a script's touches, keys, wheel turns and text into the game through InputFeed, and checks
 * what the screen shows. Commands that name a widget mostly ask Shown where to touch it or whether
 * it is there; touches end in Swipe and key presses in PressKey. Both run frames between pressing
 * and letting go, so that the game lives through each state. What cannot be done or is not as
 * expected throws CommandFailure.
 */
#include "app/driver/Driver.h"

#include "app/driver/Shown.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Inspection.h"
#include "foundation/text/Strings.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace plink {

namespace {

constexpr int kDragFrames = 10;
// A fling covers its way in 3 steps where a drag takes 10, and lifts without a rest, so the finger
// is still moving when it leaves.
constexpr int kFlingFrames = 3;
// A finger that rests this long before it lifts leaves nothing gliding.
constexpr int kDragRestFrames = 8;
// These two bound loops that would otherwise never end when taps change nothing.
constexpr int kMostTapsWhileShown = 200;
constexpr int kMostPointerTaps = 1000;
// The pointer may take this long to show after a tap.
constexpr double kPointerPatienceSeconds = 0.6;

// The table knows its names in lower case only. Any other name must be one character, whose upper
// case is taken as the key's value, so "a" gives Key('A').
Key KeyNamed(const std::string& name) {
    static const std::map<std::string_view, Key> keys = {
        {"space", Key::Space}, {"enter", Key::Enter}, {"tab", Key::Tab}, {"backspace", Key::Backspace},
        {"left", Key::Left},   {"right", Key::Right}, {"up", Key::Up},   {"down", Key::Down},
        {"f1", Key::F1},       {"f2", Key::F2},       {"f3", Key::F3},   {"f4", Key::F4}};
    if (const auto key = keys.find(name); key != keys.end())
        return key->second;
    if (name.size() != 1)
        throw CommandFailure("there is no key " + name);
    return Key(Strings::ToUpper(name).front());
}

// The middle of where the widget of that name shows now, as a player sees it; a name may be "Parent/Name".
Vec2 ShownMiddleOf(const std::string& name) {
    // The last slash splits the name: "Shop/Row/Buy" looks for "Buy" whose direct parent is named
    // "Shop/Row" as a whole. Without a slash any parent will do, and the first match in the list
    // wins.
    const std::size_t slash = name.rfind('/');
    const std::string own = name.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::string parent = slash == std::string::npos ? "" : name.substr(0, slash);
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        const SceneObject& object = *widget.object;
        if (object.Name() == own && (parent.empty() || (object.Parent() && object.Parent()->Name() == parent)) &&
            widget.rect.Size().x > 0.0f && widget.rect.Size().y > 0.0f)
            return widget.rect.Center();
    }
    throw CommandFailure(name + " is not shown");
}

} // namespace

// With no frames to move or rest, the button is down for one frame and up for one.
void Driver::Touch(Vec2 position) {
    Swipe(position, position, 0, 0);
}

// As the window feeds a mouse: the game cannot tell the driver's touch from the player's.
void Driver::Swipe(Vec2 from, Vec2 to, int frames, int restFrames) {
    InputFeed::MouseMove(from);
    InputFeed::SetButton(MouseButton::Left, true);
    RunFrames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 makes the last step land on the target: 10 frames go from 0.1 to 1.0 of
        // the way. For 0 frames the loop is skipped, so nothing divides by zero.
        InputFeed::MouseMove(Lerp(from, to, float(frame) / float(frames)));
        RunFrames(1);
    }
    RunFrames(restFrames);
    InputFeed::MouseMove(to);
    InputFeed::SetButton(MouseButton::Left, false);
    RunFrames(1);
}

// The frame with the key up keeps two presses in a row apart.
void Driver::PressKey(Key key) {
    for (const bool held : {true, false}) {
        InputFeed::SetKey(key, held);
        RunFrames(1);
    }
}

void Driver::Tap(const Command& command) {
    for (int tap = 0; tap < command.NumberOr(1, 1); ++tap) {
        // Looked up anew for each tap, since the last one may have moved the widget.
        Touch(Shown::TouchPoint(command.At(0)));
        RunFrames(kFramesAfterTap);
    }
}

void Driver::TapWhileShown(const Command& command) {
    // A widget that is not there to begin with is no failure. The limit fails only when the widget
    // can still be touched after 200 taps.
    for (int taps = 0; const auto point = Shown::FindTouchPoint(command.At(0)); ++taps) {
        if (taps == kMostTapsWhileShown)
            throw CommandFailure(command.Text(0) + " does not go away");
        Touch(*point);
        RunFrames(kFramesAfterTap);
    }
}

// With a number, makes that many taps and fails if the pointer is missing for one of them.
// Without, taps until the pointer stays away, but it must show at least once.
void Driver::FollowPointer(const Command& command) {
    const bool counted = command.Count() > 0;
    for (int taps = 0; !counted || taps < command.Number(0); ++taps) {
        if (!Shown::FindPointer())
            RunSeconds(kPointerPatienceSeconds);
        const std::optional<Vec2> point = Shown::FindPointer();
        if (!point && (counted || taps == 0))
            throw CommandFailure("the pointer is not shown");
        if (!point)
            return;
        if (taps == kMostPointerTaps)
            throw CommandFailure("the pointer leads nowhere");
        Touch(*point);
        RunFrames(kFramesAfterTap);
    }
}

// At a position, or at the middle of a named widget, whatever would take a touch there.
void Driver::TapAt(const Command& command) {
    // A first word that is a number begins a position, so the count of taps is the third word;
    // after a name it is the second. The point is fixed before the first tap, unlike in Tap.
    const bool named = !Strings::ParseDouble(command.Text(0));
    const Vec2 point = named ? ShownMiddleOf(command.Text(0)) : command.Position(0);
    for (int tap = 0; tap < command.NumberOr(named ? 1 : 2, 1); ++tap)
        Touch(point);
    RunFrames(1);
}

void Driver::Hold(const Command& command) {
    const Vec2 point = Shown::TouchPoint(command.At(0));
    // The hold is the rest of a swipe that goes nowhere: if a frame took 0.02 seconds, 1 second
    // would be 50 frames.
    Swipe(point, point, 0, RoundToInt(command.Number(1) / kFrameSeconds));
}

void Driver::Drag(const Command& command) {
    Swipe(command.Position(0), command.Position(2), kDragFrames, kDragRestFrames);
}

void Driver::Fling(const Command& command) {
    Swipe(command.Position(0), command.Position(2), kFlingFrames, 0);
}

void Driver::Zoom(const Command& command) {
    InputFeed::MouseMove(command.Count() > 2 ? command.Position(1) : Screen::Size() * 0.5f);
    InputFeed::TurnWheel(float(command.Number(0)));
    RunFrames(1);
}

void Driver::Back(const Command&) {
    PressKey(Key::Escape);
    RunFrames(kFramesAfterTap);
}

void Driver::Press(const Command& command) {
    for (int press = 0; press < command.NumberOr(1, 1); ++press)
        PressKey(KeyNamed(command.Text(0)));
}

void Driver::Type(const Command& command) {
    if (!InputFeed::TextInputField())
        throw CommandFailure("no field is taking text");
    InputFeed::Type(command.Rest());
    RunFrames(1);
}

void Driver::See(const Command& command) {
    if (command.Count() > 1) {
        if (!Shown::HasWithText(command.At(0), command.Text(1)))
            throw CommandFailure(command.Text(0) + " does not show \"" + command.Text(1) + "\"");
    } else if (!Shown::Has(command.At(0))) {
        throw CommandFailure(command.Text(0) + " is not shown");
    }
}

void Driver::SeeNo(const Command& command) {
    if (Shown::Has(command.At(0)))
        throw CommandFailure(command.Text(0) + " is shown");
}

void Driver::WaitFor(const Command& command) {
    RunUntil([&] { return Shown::Has(command.At(0)); }, command.Text(0), command.NumberOr(1, 30.0));
    RunFrames(kFramesAfterTap);
}

void Driver::CheckTexts(const Command&) {
    if (const auto faults = Shown::TextFaults(); !faults.empty())
        throw CommandFailure(Strings::Join(faults, "\n"));
}

void Driver::Dump(const Command&) {
    Shown::Dump(m_Out);
}

void Driver::Shot(const Command& command) {
    // A playthrough may keep its shots in a folder of their own.
    if (const std::filesystem::path folder = std::filesystem::path(command.Text(0)).parent_path(); !folder.empty()) {
        // The error can be ignored, for without the folder the write below fails and names the
        // path.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    const std::string png = Renderer::CaptureScreen().ToPng();
    // The flush comes before the test, so that an error in writing out the last bytes is still
    // noticed.
    if (png.empty() || !(std::ofstream(command.Text(0), std::ios::binary) << png << std::flush))
        throw CommandFailure("cannot write " + command.Text(0));
}

// The first number is the seed, the second how many frames to go on. The end is tested between
// actions, so the last may run past it.
void Driver::Monkey(const Command& command) {
    // Its own chance, so that the game's stays as the seed of the run made it.
    std::mt19937 chance(unsigned(command.Number(0)));
    // The bound must not be 0, hence the test for an empty list of points below.
    const auto below = [&](std::size_t bound) { return int(chance() % bound); };
    const auto anywhere = [&] { return Vec2{below(1000), below(1000)} / 1000.0f * Screen::Size(); };

    for (const std::int64_t end = Time::FrameCount() + std::int64_t(command.Number(1)); Time::FrameCount() < end;) {
        const int roll = below(1000);
        if (roll < 550) {
            const std::vector<Vec2> points = Shown::TouchPoints();
            Touch(points.empty() ? anywhere() : points[below(points.size())]);
        } else if (roll < 820) {
            Touch(anywhere());
        } else if (roll < 900) {
            // Two statements, because the order in which arguments are evaluated is not fixed and
            // a seed must give the same swipe.
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            Swipe(from, to, 1 + below(kDragFrames), 0);
        } else if (roll < 950) {
            PressKey(Key::Escape);
        } else if (roll < 970) {
            // From -5 to 5, so a turn of 0 can come up too.
            InputFeed::TurnWheel(float(below(11) - 5));
        } else if (roll < 985) {
            // Plain letters, a tag and a character of several bytes, sent even when no field takes
            // text.
            InputFeed::Type("Mo<b>島");
        } else if (roll < 995) {
            RunFrames(below(150));
        } else {
            constexpr double kAbsences[] = {2.0, 30.0, 200.0, 90000.0};
            Leave(kAbsences[below(std::size(kAbsences))]);
        }
        // The wheel and the text run no frames themselves; at least one here keeps the count
        // moving towards the end.
        RunFrames(1 + below(6));
    }
}

} // namespace plink
