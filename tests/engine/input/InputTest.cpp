/*
 * Feeds raw mouse and touch changes into the engine, runs frames, and checks who hears of them. A
 * touch is offered to the widgets first and then to the nearest collider, whose listeners write
 * what they get into a trace. The fixture's camera looks along the z axis, so objects straight
 * ahead of it lie under kMiddle. Feeding alone does nothing visible: the events show up only in
 * the frames that run afterwards.
 */
#include "support/EngineTest.h"

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/kit/Kit.h"

namespace plink {
namespace {

constexpr Vec2 kMiddle{540.0f, 960.0f};

// Records pointer events in the order of their arrival. A click that ends a drag gets a word of
// its own, so that a trace tells it from a tap.
struct Touchable : Component, PointerListener {
    void OnPointerDown(const PointerEvent&) override { trace += "down "; }
    void OnPointerUp(const PointerEvent&) override { trace += "up "; }
    void OnPointerClick(const PointerEvent& event) override { trace += event.dragging ? "dragged-click " : "click "; }

    std::string trace;
};

class InputTest : public EngineTest {
protected:
    InputTest() { NewObject("Camera").Add<Camera>(); }

    // The listener is on the parent of the object that is hit.
    static Touchable& AddCube(float distance) {
        SceneObject& object = NewObject();
        object.SetLocalPosition({0.0f, 0.0f, distance});
        object.AddChild("Shape").Add<Collider>();
        return object.Add<Touchable>();
    }
};

TEST_F(InputTest, ClicksFasterThanTheFramesAreAllSeenAndCounted) {
    InputFeed::MouseMove(kMiddle);
    for (const bool held : {true, false, true, false})
        InputFeed::SetButton(MouseButton::Left, held);

    std::vector<std::pair<TouchPhase, int>> seen;
    // Six frames leave room for one change per frame and two to spare. A change that was merged or
    // repeated, or a touch reported as merely held, would alter the list.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        for (const Touch& touch : Input::Touches())
            seen.emplace_back(touch.phase, touch.tapCount);
    }
    using enum TouchPhase;
    EXPECT_EQ(seen, (decltype(seen){{Began, 1}, {Ended, 1}, {Began, 2}, {Ended, 2}}));
}

TEST_F(InputTest, ATouchGoesToWidgetsFirstAndThenToTheNearestCollider) {
    // The far cube is made first, so the near one cannot win just by coming first.
    const Touchable& far = AddCube(6.0f);
    const Touchable& near = AddCube(3.0f);
    Image& card = kit::AddCard({kit::AddCanvas(NewObject(), "Canvas", 0), "Card"});
    TapAt(kMiddle);
    EXPECT_EQ(near.trace, "");

    card.Owner().SetActive(false);
    TapAt(kMiddle);
    Drag(kMiddle, kMiddle + Vec2(100.0f, 0.0f));
    Drag(kMiddle, Vec2(0.0f));
    // The tap clicks. The drag of 100 pixels ends on the same cube and clicks with the dragging
    // flag set. The drag to the screen's corner ends off the cube, so it gives an up but no click.
    EXPECT_EQ(near.trace, "down up click down up dragged-click down up ");
    EXPECT_EQ(far.trace, "");
}

// The game's own use of the screen, such as the island's tap, gets only what no widget kept.
TEST_F(InputTest, AWidgetKeepsItsTouchesWhileOneThatReachesTheWorldIsStillFree) {
    std::vector<bool> taken;
    // Notes for each new touch whether a widget had taken it by the time of OnFrame, which is when
    // a game component would ask.
    struct Watcher : Component {
        void OnFrame() override {
            for (const Touch& touch : Input::Touches())
                if (touch.phase == TouchPhase::Began)
                    seen->push_back(Pointer::WasTaken(touch));
        }
        std::vector<bool>* seen = nullptr;
    };
    NewObject("Watcher").Add<Watcher>().seen = &taken;
    const Touchable& cube = AddCube(3.0f);
    Canvas& canvas = kit::AddCanvas(NewObject(), "Canvas", 0);
    Image& card = kit::AddCard({canvas, "Card", At::Center(200, 200)});
    // An icon lets touches through until SetTakesTouches turns it into an obstacle.
    Image& decoration = kit::AddIcon({canvas, "Decoration", At::Center(400, 400)}, kit::kGemIcon);

    EXPECT_TRUE(Pointer::IsTakenAt(kMiddle));
    TapAt(kMiddle);
    card.Owner().SetActive(false);
    EXPECT_FALSE(Pointer::IsTakenAt(kMiddle)) << "decoration covers nothing";
    TapAt(kMiddle);
    decoration.SetTakesTouches(true);
    TapAt(kMiddle);
    decoration.Owner().SetActive(false);
    TapAt(Vec2(10.0f));

    // The four taps meet the card, the icon that ignores touches, the icon that takes them, and
    // the bare corner. The second and the fourth are free, but only the second has the cube
    // beneath it, hence the single click.
    EXPECT_EQ(taken, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(cube.trace, "down up click ");
}

TEST_F(InputTest, LeavingCancelsATouchWithoutAClick) {
    const Touchable& cube = AddCube(3.0f);
    InputFeed::TouchDown(1, kMiddle);
    RunFrames();
    // Going to the background ends the held touch. The listener still gets its up, so it is not
    // left pressed, but no click follows.
    m_Engine->SetInBackground(true);
    m_Engine->SetInBackground(false);
    RunFrames(2);
    EXPECT_EQ(cube.trace, "down up ");
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AFingerThatLiftsBesideTheOneThatStartsAReloadIsNotHeard) {
    struct Reloader : Component, PointerListener {
        void OnPointerUp(const PointerEvent&) override { Scenes::Load("Next", SceneLoadMode::Single); }
    };
    Scenes::Register("Next", {});
    Touchable& cube = AddCube(3.0f);
    cube.Owner().Add<Reloader>();
    // The first pass presses both fingers and the second lifts both within one frame, so the
    // second lift is already waiting when the first one starts the load.
    for (const auto feed : {InputFeed::TouchDown, InputFeed::TouchUp}) {
        feed(1, kMiddle);
        feed(2, kMiddle);
        RunFrames();
    }
    // The first finger's up reaches the cube before Reloader asks for the scene. After that
    // neither its click nor the second finger's up is delivered.
    EXPECT_EQ(cube.trace, "down down up ");
}

TEST_F(InputTest, AHexagonIsNotHitInTheCornersOfItsBox) {
    Collider& tile = NewObject().Add<Collider>();
    // The box fits a hexagon of radius 1 with points at z = 1 and z = -1 and corners at x = 0.866,
    // z = 0.5.
    tile.SetHexagon({{-0.866f, 0.0f, -1.0f}, {0.866f, 0.5f, 1.0f}});
    const auto drop = [&](float x, float z) { return tile.Hit({{x, 2.0f, z}, -kUp}); };
    // The ray falls from y = 2 onto the top at y = 0.5, so the distance is 1.5. The slanted edge
    // is at z = 1 - 0.577x: at x = 0.85 it lies at 0.51, beyond 0.45, but at x = 0.8 it lies at
    // 0.54, short of 0.7.
    EXPECT_EQ(drop(0.0f, 0.95f), 1.5f);
    EXPECT_TRUE(drop(0.85f, 0.45f));
    EXPECT_FALSE(drop(0.8f, 0.7f));
}

} // namespace
} // namespace plink
