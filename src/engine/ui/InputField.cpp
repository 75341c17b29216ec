/*
 * Keeps the edited text both as UTF-8 for callers and as code points, in which the caret counts;
 * Replace changes the two together. While editing, each frame takes in keys and typed text, then
 * the composing text, and decides last whether editing ends. Changes reach the screen through
 * ShowText, which inserts the composition into the label alone and slides the label to keep the
 * caret in view. A field that begins editing first ends it in the field that had the keyboard.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/text/TextBlock.h"

namespace plink {

namespace {

// One whole blink: shown for the first half second and hidden for the next, counted from the last
// move of the caret.
constexpr double kBlinkSeconds = 1.0;

struct KeyboardFocus {
    Handle<InputField> field;
};

// Without what a line of text cannot show, so that each character has a place for the caret.
std::u32string Printable(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [](char32_t code) { return code == U'\n' || IsInvisible(code); });
    return characters;
}

} // namespace

void InputField::SetText(std::string_view text) {
    Replace(0, int(m_Characters.size()), text);
}

void InputField::BeginEditing() {
    if (m_Editing || !IsInteractable())
        return;
    // The other field must end first, because its EndEditing also ends the text input that is
    // begun below. The handle may still name a field that has already stopped, and then EndEditing
    // returns at once.
    if (InputField* other = std::exchange(Local<KeyboardFocus>().field, this).Get())
        other->EndEditing();
    // Set before MoveCaret, since ShowText shows the caret only while this holds.
    m_Editing = true;
    Input::BeginTextInput(GetWidget().ScreenRect());
    MoveCaret(int(m_Characters.size()));
}

void InputField::EndEditing() {
    // Cleared before the notice, so a handler that calls EndEditing again does not raise a second
    // one.
    if (!std::exchange(m_Editing, false))
        return;
    Input::EndTextInput();
    m_Composition.clear();
    ShowText();
    OnEndEdit.Raise(std::string(m_Text));
}

void InputField::OnCreate() {
    ShowText();
}

void InputField::OnDisable() {
    EndEditing();
    Control::OnDisable();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // The first click puts the caret at the end, and later ones put it near the pointer. During
    // composition the label holds characters that m_Characters lacks, so an index found in it
    // would not fit the text.
    if (!m_Editing)
        BeginEditing();
    else if (m_Label && m_Composition.empty())
        MoveCaret(m_Label->Block().IndexNearest(m_Label->ScreenToLocal(event.position).x - m_Label->LocalRect().min.x));
}

void InputField::OnFrame() {
    if (!m_Editing)
        return;
    // While an input method composes, the keys are its own.
    const bool wasComposing = !m_Composition.empty();
    if (!wasComposing)
        ApplyEditingKeys();
    if (!Input::TypedText().empty())
        Replace(m_CaretIndex, 0, Input::TypedText());
    if (m_Composition != Input::ComposingText()) {
        m_Composition = Input::ComposingText();
        // The index stays the same; the call redraws the label and restarts the blink.
        MoveCaret(m_CaretIndex);
    }
    if (m_Caret)
        m_Caret->SetOpacity(std::fmod(Time::SinceStart() - m_BlinkStart, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
    // wasComposing tells how the frame began, so an Enter that finishes a composition does not end
    // the editing as well.
    if (!IsInteractable() || IsTouchedElsewhere() || (!wasComposing && Input::WasKeyPressed(Key::Enter)))
        EndEditing();
}

bool InputField::IsTouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && Pointer::ListenerAt(touch.position) != &Owner();
    });
}

void InputField::ApplyEditingKeys() {
    if (Input::WasKeyTyped(Key::Backspace) && m_CaretIndex > 0)
        Replace(m_CaretIndex - 1, 1, {});
    if (Input::WasKeyTyped(Key::Delete) && m_CaretIndex < int(m_Characters.size()))
        Replace(m_CaretIndex, 1, {});
    if (Input::WasKeyTyped(Key::Left))
        MoveCaret(m_CaretIndex - 1);
    if (Input::WasKeyTyped(Key::Right))
        MoveCaret(m_CaretIndex + 1);
    if (Input::WasKeyTyped(Key::Home))
        MoveCaret(0);
    if (Input::WasKeyTyped(Key::End))
        MoveCaret(int(m_Characters.size()));
}

void InputField::Replace(int first, int count, std::string_view text) {
    std::u32string inserted = Printable(text);
    if (m_CharacterLimit > 0) {
        // With a limit of 10 and 2 of 8 characters replaced, there is room for 10 - 6 = 4. Text
        // already over the limit gives a negative room, which becomes 0: nothing is added, and the
        // old characters outside the replaced part stay.
        const int room = m_CharacterLimit - (int(m_Characters.size()) - count);
        inserted.resize(std::clamp(room, 0, int(inserted.size())));
    }
    m_Characters.replace(first, count, inserted);
    // Handlers get a copy, since they may set the text again.
    const std::string result = Utf8::Encode(m_Characters);
    const bool changed = std::exchange(m_Text, result) != result;
    // Comes before the notice, so that a handler that sets the text again has the last word on the
    // caret and the label.
    MoveCaret(first + int(inserted.size()));
    if (changed)
        OnValueChanged.Raise(result);
}

void InputField::MoveCaret(int index) {
    // ShowText inserts the composition at this index, so it must not pass the end. The clamp also
    // lets the arrow keys ask for one step too far.
    m_CaretIndex = std::clamp(index, 0, int(m_Characters.size()));
    m_BlinkStart = Time::SinceStart();
    ShowText();
}

void InputField::ShowText() {
    if (!m_Label)
        return;
    const std::u32string composition = Printable(m_Composition);
    m_Label->SetText(Utf8::Encode(std::u32string(m_Characters).insert(m_CaretIndex, composition)));
    if (m_Placeholder)
        m_Placeholder->Owner().SetActive(m_Label->GetText().empty());
    m_Caret->Owner().SetActive(m_Editing);
    m_CompositionMark->Owner().SetActive(!composition.empty());
    if (!m_Editing) {
        m_Label->SetAnchoredPosition(Vec2(0.0f));
        return;
    }

    const TextBlock& block = m_Label->Block();
    const float start = block.OffsetOf(m_CaretIndex);
    const float caret = block.OffsetOf(m_CaretIndex + int(composition.size()));
    const float room = std::max(0.0f, m_Label->ParentWidget()->Size().x - m_Caret->Size().x);
    const float hidden = std::max(0.0f, block.OffsetOf(m_Label->CharacterCount()) - room);
    // Keeps the former slide if it still shows the caret and leaves no needless gap at the end.
    // With room for 200, text 500 wide and the caret at 450, hidden is 300; a slide of 0 is raised
    // to 450 - 200 = 250, which puts the caret at the right end of the room.
    const float slide = std::clamp(std::min(-m_Label->AnchoredPosition().x, hidden), caret - room, caret);
    m_Label->SetAnchoredPosition({-slide, 0.0f});
    m_Caret->SetAnchoredPosition({caret - slide, m_Caret->AnchoredPosition().y});
    m_CompositionMark->SetAnchoredPosition({start - slide, m_CompositionMark->AnchoredPosition().y});
    m_CompositionMark->SetWidth(caret - start);
}

} // namespace plink
