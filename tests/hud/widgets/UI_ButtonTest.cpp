/*
 * Exercises one button with a gold backing, a gem icon and a label: its listeners, picture
 * toggles, state colours, label text and the separate ButtonScript dimmer. State fades are read
 * through Tint and the dimmer's effect through GetColor, so the two can be checked apart.
 */
#include "hud/widgets/UI_Button.h"

#include "engine/assets/Pictures.h"
#include "hud/widgets/ButtonScript.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

class UI_ButtonTest : public WidgetTest {
protected:
    // Made anew for each test, after the base fixture has set up m_Canvas.
    UI_Button& m_Button =
        kit::AddButton<UI_Button>({m_Canvas, "Buy", At::Center(300, 120)}, kit::ButtonColor::Gold, "", kit::kGemIcon);
};

struct Counter : Object {
    void Count() { ++calls; }
    int calls = 0;
};

TEST_F(UI_ButtonTest, RemovesEveryEqualListenerAndNoOther) {
    Counter twice, other;
    m_Button.OnClick({&twice, &Counter::Count});
    m_Button.OnClick({&twice, &Counter::Count});
    m_Button.OnClick({&other, &Counter::Count});
    Tap(m_Button);
    // A single removal takes out both equal entries. The first tap counted 2 for twice and 1 for
    // other, and the second adds 1 to other only, so both end at 2.
    m_Button.OnRemove({&twice, &Counter::Count});
    Tap(m_Button);
    EXPECT_EQ(twice.calls, 2);
    EXPECT_EQ(other.calls, 2);
}

TEST_F(UI_ButtonTest, TogglesBackToThePictureOfItsFirstToggle) {
    m_Button.replaceIconImage = Pictures::Find(kit::kCheckIcon);
    m_Button.ToggleIconSprite(true);
    EXPECT_EQ(m_Button.iconImage->GetPicture().Name(), "icon_check");
    // The picture is changed while the button is toggled. Toggling back must still give the gem
    // seen at the first toggle, not the check or the spark.
    m_Button.ChangeIconSprite(Pictures::Find(kit::kSparkIcon));
    m_Button.ToggleIconSprite(false);
    EXPECT_EQ(m_Button.iconImage->GetPicture().Name(), "icon_gem");

    m_Button.ToggleBackingSprite(true);
    EXPECT_EQ(m_Button.backingImage->GetPicture().Name(), "button_gold") << "there is no replacement";
}

TEST_F(UI_ButtonTest, FadesAllThreePartsToTheStatesColour) {
    // The multiplier applies to alpha as well: 0.25 * 2 = 0.5 for the colours and 0.5 * 2 = 1 for
    // alpha.
    m_Button.m_Colors.disabled = {0.25f, 0.25f, 0.25f, 0.5f};
    m_Button.m_ColorMultiplier = 2.0f;
    m_Button.SetInteractable(false);
    // The tint is still white here because the fade needs time to run, and 0.2 seconds is enough
    // to finish it.
    EXPECT_EQ(m_Button.Label()->Tint(), kWhite);
    RunSeconds(0.2);
    for (const Graphic* part : std::array<Graphic*, 3>{m_Button.Backing(), m_Button.Icon(), m_Button.Label()})
        EXPECT_EQ(part->Tint(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(UI_ButtonTest, TheLabelWritesNumbersPlainlyAndFadesWithoutLosingItsColour) {
    UI_TextmeshWithUnderlay& label = *m_Button.text;
    const Color red{0.8f, 0.1f, 0.1f, 1.0f};
    label.SetText(-42);
    EXPECT_EQ(label.m_DefaultText->GetText(), "-42");
    label.SetText(1234567, red);
    EXPECT_EQ(label.m_DefaultText->GetText(), "1234567");
    // Only the alpha may change, so the red given with the number has to survive.
    label.SetTextAlpha(0.0f);
    EXPECT_EQ(label.m_DefaultText->GetColor(), red.WithAlpha(0.0f));

    label.Initialise();
    EXPECT_EQ(label.m_DefaultText->GetText(), "1234567") << "there is no id to show";
    label.textId = "Norway";
    label.Initialise();
    EXPECT_EQ(label.m_DefaultText->GetText(), "Norway");
}

TEST_F(UI_ButtonTest, ADimmedButtonCannotBePressedAndDimsOnlyThePartsItHas) {
    auto& dimmer = m_Button.Owner().Add<ButtonScript>();
    dimmer.m_Button = m_Button;
    Counter clicks;
    m_Button.OnClick({&clicks, &Counter::Count});
    dimmer.SetClickable(false);
    Tap(m_Button);
    EXPECT_EQ(clicks.calls, 0);
    EXPECT_EQ(m_Button.Backing()->GetColor().a, 0.5f);
    EXPECT_EQ(m_Button.Label()->GetColor().a, 1.0f) << "the label is not the dimmer's";

    // Until now the dimmer knew only the button. With the label and icon assigned, making it
    // clickable must leave the three parts at full alpha.
    dimmer.m_Text = m_Button.text;
    dimmer.m_Icon = m_Button.iconImage;
    dimmer.SetClickable(true);
    Tap(m_Button);
    EXPECT_EQ(clicks.calls, 1);
    for (const Graphic* part : std::array<Graphic*, 3>{m_Button.Backing(), m_Button.Icon(), m_Button.Label()})
        EXPECT_EQ(part->GetColor().a, 1.0f);
}

} // namespace
} // namespace plink
