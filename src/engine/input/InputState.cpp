/*
 * Turns the host's events into input that holds still for a frame. InputFeed puts each event into
 * a queue as a small function; BeginFrame clears the marks of the last frame and runs the queue
 * from the front until one answers false, which means not in this frame. That one stays in front
 * and holds back all after it, so order is kept and quick taps are not lost. Input then reads the
 * resulting state.
 */
#include "engine/input/InputState.h"

#include "engine/core/Local.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace plink {

namespace {

constexpr double kRepeatTapSeconds = 0.35;
constexpr float kRepeatTapScreenWidths = 0.05f;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

InputState& State() {
    return Local<InputState>();
}

} // namespace

void InputState::BeginFrame() {
    std::erase_if(m_Touches, IsOver);
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0.0f);
    }
    // Only what is held carries over; the pressed and released marks start empty.
    m_Buttons = {m_Buttons.held};
    m_Keys = {m_Keys.held};
    m_KeysTyped.reset();
    m_Typed.clear();
    m_Wheel = 0.0f;

    // A touch down and up fed together take two frames: the down shows Began, the up answers
    // false, and the next frame shows Ended.
    while (!m_Fed.empty() && m_Fed.front()())
        m_Fed.pop_front();
    // The left button counts as held while a touch lasts, whichever finger it is, so
    // InputFeed::SetButton does not set it.
    m_Buttons.Set(std::size_t(MouseButton::Left), !std::ranges::all_of(m_Touches, IsOver));
}

// Drops what is waiting, then queues one release for the next BeginFrame, so that touches show as
// Cancelled for a frame before they are removed. Clearing held directly marks no key as released.
void InputState::ReleaseAll() {
    m_Fed.clear();
    m_Fed.emplace_back([this] {
        for (Touch& touch : m_Touches)
            touch.phase = TouchPhase::Cancelled;
        m_Keys.held.reset();
        m_Buttons.held.reset();
        return true;
    });
}

bool InputState::BeginTouch(int id, Vec2 position) {
    // A second down of a lasting touch is ignored. If the old touch ended in this frame, the new
    // one waits until it is gone, so an id is never listed twice.
    if (const auto same = std::ranges::find(m_Touches, id, &Touch::id); same != m_Touches.end())
        return !IsOver(*same);
    // Measured from press to press: on a screen 1000 pixels wide, a press within 0.35 seconds and
    // 50 pixels of the last raises the count.
    const bool repeats = Time::SinceStart() - m_LastTapTime <= kRepeatTapSeconds &&
                         glm::distance(position, m_LastTapPosition) <= kRepeatTapScreenWidths * Screen::Size().x;
    m_LastTapCount = repeats ? m_LastTapCount + 1 : 1;
    m_LastTapTime = Time::SinceStart();
    m_LastTapPosition = m_Pointer = position;
    m_Touches.push_back({id, TouchPhase::Began, position, Vec2(0.0f), m_LastTapCount});
    return true;
}

bool InputState::MoveTouch(int id, Vec2 position, TouchPhase phase) {
    const auto touch = std::ranges::find(m_Touches, id, &Touch::id);
    // An event for a touch that is unknown or over is used up without effect. A move to the same
    // place leaves the touch Stationary.
    if (touch == m_Touches.end() || IsOver(*touch) || (phase == TouchPhase::Moved && position == touch->position))
        return true;
    if (touch->phase == TouchPhase::Began)
        return false;
    touch->delta += position - touch->position;
    touch->position = m_Pointer = position;
    touch->phase = phase;
    return true;
}

bool InputState::SetKey(Key key, bool held) {
    const auto index = std::size_t(key);
    if (index >= kKeyCount)
        return true;
    // One key press at a time, and none after text in the same frame, so a field can tell which
    // came first. Releases do not wait.
    if (held && (m_KeysTyped.any() || !m_Typed.empty()))
        return false;
    m_Keys.Set(index, held);
    if (held)
        m_KeysTyped.set(index);
    return true;
}

// The shift drops the keys below Escape: the press of a letter and the text it produces may share
// a frame, while Enter or Backspace makes text wait.
bool InputState::Type(const std::string& text) {
    // Text and editing keys take turns, so that a field sees them in their order.
    if ((m_KeysTyped >> std::size_t(Key::Escape)).any())
        return false;
    m_Typed += text;
    m_Composing.clear();
    return true;
}

std::span<const Touch> Input::Touches() {
    return State().m_Touches;
}

Vec2 Input::PointerPosition() {
    return State().m_Pointer;
}

bool Input::IsButtonHeld(MouseButton button) {
    return State().m_Buttons.held[std::size_t(button)];
}

bool Input::WasButtonPressed(MouseButton button) {
    return State().m_Buttons.pressed[std::size_t(button)];
}

bool Input::WasButtonReleased(MouseButton button) {
    return State().m_Buttons.released[std::size_t(button)];
}

float Input::Wheel() {
    return State().m_Wheel;
}

bool Input::IsKeyHeld(Key key) {
    return State().m_Keys.held.test(std::size_t(key));
}

bool Input::WasKeyPressed(Key key) {
    return State().m_Keys.pressed.test(std::size_t(key));
}

bool Input::WasKeyTyped(Key key) {
    return State().m_KeysTyped.test(std::size_t(key));
}

bool Input::WasKeyReleased(Key key) {
    return State().m_Keys.released.test(std::size_t(key));
}

void Input::BeginTextInput(Rect field) {
    State().m_TextField = field;
}

void Input::EndTextInput() {
    State().m_TextField.reset();
    State().m_Composing.clear();
}

const std::string& Input::TypedText() {
    return State().m_Typed;
}

const std::string& Input::ComposingText() {
    return State().m_Composing;
}

void InputFeed::TouchDown(int id, Vec2 position) {
    State().m_Fed.emplace_back([=] { return State().BeginTouch(id, position); });
}

void InputFeed::TouchMove(int id, Vec2 position) {
    State().m_Fed.emplace_back([=] { return State().MoveTouch(id, position, TouchPhase::Moved); });
}

void InputFeed::TouchUp(int id, Vec2 position) {
    State().m_Fed.emplace_back([=] { return State().MoveTouch(id, position, TouchPhase::Ended); });
}

void InputFeed::MouseMove(Vec2 position) {
    // Waits while the mouse's touch is new, so the pointer does not run ahead of it. Without a
    // touch the mouse only hovers, and the pointer is set here.
    State().m_Fed.emplace_back([=] {
        if (!State().MoveTouch(kMouseTouchId, position, TouchPhase::Moved))
            return false;
        State().m_Pointer = position;
        return true;
    });
}

void InputFeed::SetButton(MouseButton button, bool held) {
    State().m_Fed.emplace_back([=] {
        InputState& state = State();
        // The pointer is read when the function runs, after the moves fed before it.
        if (button == MouseButton::Left)
            return held ? state.BeginTouch(kMouseTouchId, state.m_Pointer)
                        : state.MoveTouch(kMouseTouchId, state.m_Pointer, TouchPhase::Ended);
        state.m_Buttons.Set(std::size_t(button), held);
        return true;
    });
}

void InputFeed::TurnWheel(float notches) {
    State().m_Fed.emplace_back([=] {
        State().m_Wheel += notches;
        return true;
    });
}

void InputFeed::SetKey(Key key, bool held) {
    State().m_Fed.emplace_back([=] { return State().SetKey(key, held); });
}

void InputFeed::Type(std::string_view text) {
    // Copies the text, because the view may no longer hold when the queue runs.
    State().m_Fed.emplace_back([text = std::string(text)] { return State().Type(text); });
}

void InputFeed::Compose(std::string_view text) {
    State().m_Fed.emplace_back([text = std::string(text)] {
        State().m_Composing = text;
        return true;
    });
}

bool Input::IsTakingText() {
    return State().m_TextField.has_value();
}

std::optional<Rect> InputFeed::TextInputField() {
    return State().m_TextField;
}

} // namespace plink
