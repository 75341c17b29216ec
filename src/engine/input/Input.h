#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace plink {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen during this frame. Every touch shows as Began in one frame and as Ended or Cancelled in a
// later one, however short it was.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels from the bottom left.
    Vec2 position{0.0f};
    // The movement since the last frame.
    Vec2 delta{0.0f};
    // 2 for the second of two quick taps on one spot, and so on.
    int tapCount = 1;
};

// Letters and digits are their upper-case characters: Key('A'), Key('1').
enum class Key : int {
    Space = ' ',
    Escape = 256,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    F1,
    F2,
    F3,
    F4,
    Count
};

enum class MouseButton { Left, Right, Middle };

// What the player does in this frame. The left mouse button is also a touch, and Escape is the back key.
// Widgets and 3D objects get their presses and clicks through PointerListener instead.
class Input {
public:
    static std::span<const Touch> Touches();
    static int TouchCount() { return int(Touches().size()); }

    // Where the mouse or the last touch is.
    static Vec2 PointerPosition();
    static bool IsButtonHeld(MouseButton button);
    static bool WasButtonPressed(MouseButton button);
    static bool WasButtonReleased(MouseButton button);
    // Notches turned in this frame, positive away from the player; 0 when a widget under the pointer took them.
    static float Wheel();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    // Also true in the frames in which a held key repeats.
    static bool WasKeyTyped(Key key);
    static bool WasKeyReleased(Key key);

    // While a field takes text, the host shows the keyboard or the input method near this screen rectangle.
    static void BeginTextInput(Rect field);
    static void EndTextInput();
    // Whether a field takes text now.
    static bool IsTakingText();
    // UTF-8 typed or pasted in this frame.
    static const std::string& TypedText();
    // What the input method is still composing.
    static const std::string& ComposingText();
};

// The host's side of Input. What is fed shows in the following frames, in order.
class InputFeed {
public:
    static constexpr int kMouseTouchId = 0;

    static void TouchDown(int id, Vec2 position);
    static void TouchMove(int id, Vec2 position);
    static void TouchUp(int id, Vec2 position);
    static void MouseMove(Vec2 position);
    static void SetButton(MouseButton button, bool held);
    static void TurnWheel(float notches);
    static void SetKey(Key key, bool held);
    static void Type(std::string_view text);
    static void Compose(std::string_view text);

    // The field that takes text, if there is one.
    static std::optional<Rect> TextInputField();
};

} // namespace plink
