/*
 * Drives buttons, toggles, sliders and dropdowns with simulated touches, mouse moves and setters,
 * then reads back their events, states and pictures. The fixture puts one green button at the
 * bottom left and appends the name of each of its events to one string, which Heard empties as it
 * returns it. An expectation on Heard therefore covers only what has happened since the last call.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

using namespace kit;

class ControlsTest : public WidgetTest {
protected:
    ControlsTest() {
        m_Button.OnPressed.Add(&m_Button, [this] { m_Heard += "press "; });
        m_Button.OnReleased.Add(&m_Button, [this] { m_Heard += "release "; });
        m_Button.OnClicked.Add(&m_Button, [this] { m_Heard += "click "; });
    }
    std::string Heard() { return std::exchange(m_Heard, {}); }

    Button& m_Button = AddButton({m_Canvas, "Button", At::BottomLeft(300, 120)}, ButtonColor::Green, "OK");
    std::string m_Heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenEnabledUncoveredAndReleasedOnIt) {
    Tap(m_Button);
    EXPECT_EQ(Heard(), "press release click ");
    // The press lands on the button, which covers 0 to 300 by 0 to 120, but the finger lifts far
    // outside it, so no click follows.
    Drag({100, 50}, {700, 700});
    EXPECT_EQ(Heard(), "press release ");

    m_Button.SetInteractable(false);
    Tap(m_Button);
    // Switched on again first, so that the backdrop alone can account for the second silent tap.
    m_Button.SetInteractable(true);
    AddBackdrop({m_Canvas, "Backdrop"});
    Tap(m_Button);
    EXPECT_EQ(Heard(), "");
}

// Counts the presses that reach a widget that is no control.
struct PressCounter : Component, PointerListener {
    void OnPointerDown(const PointerEvent&) override { ++presses; }
    int presses = 0;
};

TEST_F(ControlsTest, UnderAWidgetThatIsSwitchedOffNothingAnswersAndEachControlKeepsItsOwnSetting) {
    Widget& group = AddGroup({m_Canvas, "Group"});
    Button& other = AddButton({group, "Other", At::TopLeft(300, 120)}, ButtonColor::Blue, "No");
    other.SetInteractable(false);
    Widget& plate = AddGroup({group, "Plate", At::Center(300, 120)});
    plate.SetTakesTouches(true);
    const auto& counter = plate.Owner().Add<PressCounter>();
    m_Canvas.SetInteractable(false);
    // Made while the canvas is already off, so it has to take that state from above when it is
    // created, not from a later change.
    Button& later = AddButton({group, "Later", At::TopRight(300, 120)}, ButtonColor::Blue, "Later");
    for (const Button* button : {&m_Button, &other, &later}) {
        EXPECT_FALSE(button->IsInteractable()) << button->Owner().Name();
        EXPECT_EQ(button->State(), SelectionState::Disabled) << button->Owner().Name();
    }
    Tap(m_Button);
    TapAt(plate.ScreenRect().Center());
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(counter.presses, 0);
    EXPECT_TRUE(std::ranges::none_of(ListVisibleWidgets(), &VisibleWidget::pressable));

    // A setting made meanwhile holds once the group is on again.
    m_Button.SetInteractable(false);
    m_Button.SetInteractable(true);
    // The button's own setting is true by now, but the canvas above it is still off and wins.
    EXPECT_EQ(m_Button.State(), SelectionState::Disabled);
    m_Canvas.SetInteractable(true);
    EXPECT_EQ(m_Button.State(), SelectionState::Normal);
    EXPECT_EQ(later.State(), SelectionState::Normal);
    EXPECT_EQ(other.State(), SelectionState::Disabled);
    Tap(m_Button);
    TapAt(plate.ScreenRect().Center());
    EXPECT_EQ(Heard(), "press release click ");
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(ControlsTest, AKitButtonSinksInItsPresentColourAndRisesWhenHidden) {
    // The button was made green, so a pressed picture fixed at creation would come out green and
    // fail below.
    m_Button.Backing()->SetPicture(PictureOf(ButtonColor::Red));
    const float raised = m_Button.Label()->ScreenRect().min.y;
    InputFeed::TouchDown(0, {100, 50});
    RunFrames();
    EXPECT_EQ(m_Button.Backing()->ShownPicture().Name(), "button_red_down");
    EXPECT_LT(m_Button.Label()->ScreenRect().min.y, raised);

    // The finger is still down and no frame runs in between, so hiding by itself has to undo the
    // press, label position included.
    m_Button.Owner().SetActive(false);
    m_Button.Owner().SetActive(true);
    EXPECT_EQ(m_Button.Backing()->ShownPicture().Name(), "button_red");
    EXPECT_EQ(m_Button.Label()->ScreenRect().min.y, raised);
}

TEST_F(ControlsTest, StatesSwapPicturesOrDriveAnAnimator) {
    Button& swapping = MakePressable(AddCard({m_Canvas, "Card", At::Center(200, 200)}));
    swapping.m_Transition = Transition::SpriteSwap;
    swapping.m_Pictures.highlighted = PictureOf(Surface::Highlight);
    InputFeed::MouseMove({540, 960});
    RunFrames();
    EXPECT_EQ(swapping.Backing()->ShownPicture(), PictureOf(Surface::Highlight));
    InputFeed::MouseMove({900, 960});
    RunFrames();
    EXPECT_EQ(swapping.Backing()->ShownPicture(), PictureOf(Surface::Card));

    auto& animator = m_Button.Owner().Add<Animator>();
    animator.AddState("Idle");
    animator.AddState("Off");
    // Entering the disabled state has to fire the trigger of that name, the only way from Idle to
    // Off.
    animator.AddTransition("Idle", "Off").OnTrigger("Disabled");
    m_Button.m_Transition = Transition::Animation;
    m_Button.SetInteractable(false);
    RunFrames(2);
    EXPECT_EQ(animator.CurrentStateName(), "Off");
}

TEST_F(ControlsTest, AToggleAndASliderFollowTheFinger) {
    Toggle& toggle = AddToggle({m_Canvas, "Toggle", At::Top(96)}, "Sound");
    Tap(toggle);
    EXPECT_TRUE(toggle.IsOn() && toggle.m_Checkmark->IsActive());
    Tap(toggle);
    EXPECT_FALSE(toggle.IsOn() || toggle.m_Checkmark->IsActive());

    Slider& slider = AddSlider({m_Canvas, "Slider", At::Middle(96)});
    slider.SetRange(10, 20);
    // The tap lands at x 540, halfway along, which gives 10 + 0.5 * 10 = 15.
    Tap(slider);
    EXPECT_NEAR(slider.Value(), 15, 0.01f);
    EXPECT_NEAR(slider.m_Knob->ScreenRect().Center().x, 540, 0.1f);
    // Ends at the right edge and far below the slider: the drag goes on off the widget, and the
    // value stops at exactly 20.
    Drag({540, 960}, {1079, 400});
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_EQ(slider.m_Fill->FillAmount(), 1);
}

TEST_F(ControlsTest, ADropdownOpensOnTheScreenAndTakesOneChoice) {
    Dropdown& dropdown = AddDropdown({m_Canvas, "Reward", At::BottomRight(400, 96)}, {"RUDAR", "GEMS", "TROOPS"});
    Tap(dropdown);
    Tap(m_Button);
    EXPECT_EQ(Heard(), "") << "a touch beside the list only closes it";

    Tap(dropdown);
    // The open list is drawn over the rest, so the last visible widget is its last choice, at
    // index 2 counting from 0.
    const VisibleWidget last = ListVisibleWidgets().back();
    EXPECT_EQ(last.text, "TROOPS");
    TapAt(last.rect.Center());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.m_Caption->GetText(), "TROOPS");
    EXPECT_EQ(m_Canvas.Owner().Find("DropdownList"), nullptr);
}

} // namespace
} // namespace plink
