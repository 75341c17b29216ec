/*
 * Plays a script line by line: a tap completes the line whose letters are still coming in, or
 * moves on, and each fixed step may reveal one more letter. SetRevealing keeps the reveal flag,
 * counter, timer and next mark in step with each other. Running past the last line only destroys
 * the object. Completion is reported from OnDestroy, so a finished and a skipped dialogue end the
 * same way, and a count shared by all boxes tells when the last one has gone.
 */
#include "presentation/dialogue/UI_DialogueScript.h"

#include "engine/animation/Tween.h"
#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

namespace {

// Whoever listens stands back a little, in the shade.
constexpr Color kListenerShade = Color::Hex(0x9AA0B4);
constexpr float kListenerScale = 0.88f;
constexpr float kStepForwardSeconds = 0.2f;

struct OpenBoxes {
    int count = 0;
};

// A portrait that is listed for the wrong side shows nothing.
DialogueCharacter ShownOn(DialogueKey::Side side, DialogueCharacter character) {
    // NIB_HAPPY listed on the right gives DEFAULT, and so does TIKO_HAPPY on the left. DEFAULT
    // itself lacks the prefix and comes out as DEFAULT on either side.
    const bool standsLeft = NameOf(character).starts_with("NIB_");
    return standsLeft == (side == DialogueKey::Side::Left) ? character : DialogueCharacter::DEFAULT;
}

} // namespace

bool UI_DialogueScript::IsAnyOpen() {
    return Local<OpenBoxes>().count > 0;
}

void UI_DialogueScript::OnCreate() {
    ++Local<OpenBoxes>().count;
}

void UI_DialogueScript::OnStart() {
    GlobalEvents::SendDialogPlaying(true);
}

void UI_DialogueScript::OnDestroy() {
    // Lowered before the teardown check, so that the count stays right even when no events are
    // sent.
    --Local<OpenBoxes>().count;
    if (Scenes::IsTearingDown())
        return;
    // Comes before the check below: a listener that opens the next box here raises the count
    // again, so the playing state is not switched off between the two.
    GlobalEvents::SendDialogueCompleteEvent(m_DialogueType);
    if (!IsAnyOpen())
        GlobalEvents::SendDialogPlaying(false);
}

void UI_DialogueScript::ShowDialogue(const std::string& dialogueKey, bool showNextLine, int dialogueType) {
    // A script that fails to load becomes one with its key and no lines, which the other overload
    // ends at once.
    ShowDialogue(DialogueKey::Load(dialogueKey).value_or(DialogueKey{dialogueKey, {}}), showNextLine, dialogueType);
}

void UI_DialogueScript::ShowDialogue(DialogueKey dialogueKey, bool showNextLine, int dialogueType) {
    m_Dialogue = std::move(dialogueKey);
    // Stands before the first line, since NextLine increments the index before it reads.
    m_DialogueIndex = -1;
    m_DialogueType = dialogueType;
    m_DialogueText->SetText({});
    SetRevealing(false);
    // A default line has no side and no characters, which hides both portraits and both name
    // plates.
    ShowSpeakers({});
    // An empty script goes on even without showNextLine: NextLine then finds 0 >= 0 and destroys
    // the box.
    if (showNextLine || m_Dialogue.m_Lines.empty())
        NextLine();
}

void UI_DialogueScript::ShowBackground(bool value) {
    m_DarkBackground->SetActive(value);
}

void UI_DialogueScript::ShowSkipDialogueButton() {
    m_SkipDialogueButton->SetActive(true);
}

void UI_DialogueScript::HandleTap() {
    if (m_RevealText)
        SkipLine();
    else
        NextLine();
}

void UI_DialogueScript::NextLine() {
    if (++m_DialogueIndex >= std::ssize(m_Dialogue.m_Lines)) {
        SkipDialogue();
        return;
    }
    const DialogueKey::Line& line = m_Dialogue.m_Lines[m_DialogueIndex];
    ShowSpeakers(line);
    m_DialogueText->SetText(Global_Localisation::GetText(line.m_DialogueLineID));
    SetRevealing(true);
}

void UI_DialogueScript::SkipLine() {
    SetRevealing(false);
}

void UI_DialogueScript::SkipDialogue() {
    Owner().Destroy();
}

// The whole line is laid out from the start, so that it never reflows while its letters come in. Its first letter
// comes with it, so that a box never stands empty.
void UI_DialogueScript::SetRevealing(bool revealing) {
    m_RevealText = revealing;
    // One letter shows already, so the next reveal goes to 2.
    m_LetterCounter = revealing ? 2 : 0;
    m_TimeElapsed = 0.0f;
    m_DialogueText->SetRevealedCharacters(revealing ? 1 : Text::kRevealAll);
    m_NextMark->SetActive(!revealing);
}

void UI_DialogueScript::OnFixedStep() {
    if (!m_RevealText)
        return;
    // The time is added after this test, so the first step of a line reveals nothing new. After
    // that, a delay shorter than the fixed step brings a letter with every step.
    if (m_TimeElapsed > m_LetterDelay) {
        m_DialogueText->SetRevealedCharacters(m_LetterCounter);
        // With three characters, 2 are shown and the counter becomes 3; then 3 are shown, and 4 >
        // 3 ends the reveal.
        if (++m_LetterCounter > m_DialogueText->CharacterCount()) {
            SetRevealing(false);
            return;
        }
        m_TimeElapsed = 0.0f;
    }
    m_TimeElapsed += Time::kFixedStepSeconds;
}

void UI_DialogueScript::ShowSpeakers(const DialogueKey::Line& line) {
    using enum DialogueKey::Side;
    const DialogueKey::Side side = line.m_DialogueCharacterSide;
    m_Left.Show(ShownOn(Left, line.m_DialogueCharacterLeft), side == Left, line.m_DialogCharacterName);
    m_Right.Show(ShownOn(Right, line.m_DialogueCharacterRight), side == Right, line.m_DialogCharacterName);
}

void UI_DialogueScript::Speaker::Show(DialogueCharacter character, bool speaks, const std::string& nameId) const {
    namePlate->SetActive(speaks);
    name->SetText(speaks ? Global_Localisation::GetText(nameId) : std::string());

    SceneObject& figure = portrait->Owner();
    figure.SetActive(character != DialogueCharacter::DEFAULT);
    if (!figure.IsActiveSelf())
        return;
    portrait->SetPicture("UI/UIAssets/Portraits/" + NameOf(character));
    portrait->SetColor(speaks ? kWhite : kListenerShade);
    // A quick tap can bring the next line while the last scaling still runs, and two tweens would
    // then pull at the same scale.
    Tween::StopAll(figure);
    Tween::On(figure).Scale(Vec3(speaks ? 1.0f : kListenerScale), kStepForwardSeconds, Ease::OutBack);
}

} // namespace plink
