/*
 * Builds the widget tree of the dialogue box and hands its parts to the component that plays the
 * script. One pressable group holds everything and passes taps on; in it lie the backdrop, the
 * stage with the portraits and the box, and the skip button. The order of creation matters,
 * because later widgets cover earlier ones.
 */
#include "presentation/dialogue/UI_DialogueScript.h"

#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

namespace {

constexpr float kBoxHeight = 360.0f;
constexpr float kPortraitSize = 480.0f;
// A portrait's flat lower edge is hidden behind the box's frame.
constexpr float kPortraitOverlap = 24.0f;
constexpr TextStyle kSpeech = Inked(44.0f, kInk, FontWeight::Bold);

} // namespace

void UI_DialogueScript::Build(SceneObject& root) {
    auto& dialogue = root.Add<UI_DialogueScript>();
    dialogue.m_LetterDelay = 0.015f; // a letter with every fixed step

    Widget& screen = AddGroup({AddGroup(Spot::On(root)), "Dialogue"});
    MakePressable(screen).OnClicked.Add(&dialogue, &UI_DialogueScript::HandleTap);
    dialogue.m_DarkBackground = AddBackdrop({screen, "DarkBackground"}).Owner();

    Widget& stage = AddGroup({screen, "Stage", At::Bottom(kBoxHeight).Inset(kScreenMargin, 0, kScreenMargin, 176)});
    AddGrowIn(stage.Owner());
    const auto addPortrait = [&](const char* name, float x) -> Image& {
        // The pivot is at the portrait's foot and the anchor on the stage's upper edge. Lowering
        // it by the overlap puts the foot behind the box, which is added later.
        const Placement place = At::Point({x, 1.0f}, kPortraitSize, kPortraitSize);
        return AddIcon({stage, name, place.Pivoted(0.5f, 0.0f).Moved(0, -kPortraitOverlap)});
    };
    // 0.24 and 0.76 lie equally far from the middle. The name plates use the same pair, so each
    // stays in line with its portrait.
    dialogue.m_Left.portrait = addPortrait("LeftPortrait", 0.24f);
    dialogue.m_Right.portrait = addPortrait("RightPortrait", 0.76f);

    Image& box = AddCard({stage, "Box"}, Surface::Framed);
    dialogue.m_DialogueText = AddLabel({box, "Line", At::Fill().Inset(56, 72, 56, 56)}, kSpeech.Left().Top());
    dialogue.m_NextMark = AddIcon({box, "Next", At::BottomRight(56, 56).Inset(48, 32)}, kArrowDownIcon).Owner();
    AddPulse(*dialogue.m_NextMark);

    const auto addNamePlate = [&](Speaker& speaker, const char* name, float x, ButtonColor color) {
        // Centred on the box's upper edge, so 44 of the plate's 88 units rise above it.
        Image& plate = AddCard({box, name, At::Point({x, 1.0f}, 368, 88).Pivoted(0.5f, 0.5f)});
        plate.SetPicture(PictureOf(color));
        speaker.namePlate = plate.Owner();
        speaker.name = AddLabel({plate, "Name", At::Fill().Inset(kGap, 0, kGap, kSmallGap)}, kOverIsland);
    };
    addNamePlate(dialogue.m_Left, "LeftName", 0.24f, ButtonColor::Blue);
    addNamePlate(dialogue.m_Right, "RightName", 0.76f, ButtonColor::Green);

    dialogue.m_SkipDialogueButton =
        AddRoundButton<UI_Button>({screen, "SkipDialogue", At::TopRight(kTouchSize, kTouchSize).Inset(kScreenMargin)},
                                  ButtonColor::Red, kCloseIcon);
    dialogue.m_SkipDialogueButton->OnClick({&dialogue, &UI_DialogueScript::SkipDialogue});
    // Stays hidden until ShowSkipDialogueButton is called.
    dialogue.m_SkipDialogueButton->SetActive(false);
}

} // namespace plink
