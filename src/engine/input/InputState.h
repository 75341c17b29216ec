#pragma once

#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <vector>

namespace plink {

// Turns what the host feeds into the input of each frame. A change that would hide an earlier one of the same frame,
// such as the end of a touch that has only just begun, waits for the next frame with everything after it.
// Internal to the engine: game code goes through Input.
class InputState {
public:
    void BeginFrame();
    // Cancels every touch and lets go of every key: their ends will not be seen in the background.
    void ReleaseAll();
    void ConsumeWheel() { m_Wheel = 0.0f; }

private:
    friend class Input;
    friend class InputFeed;

    template <std::size_t Count>
    struct Switches {
        std::bitset<Count> held, pressed, released;

        void Set(std::size_t index, bool down) {
            if (held[index] != down)
                (down ? pressed : released).set(index);
            held[index] = down;
        }
    };

    static constexpr std::size_t kKeyCount = std::size_t(Key::Count);

    // Each returns false, having changed nothing, when it has to wait.
    bool BeginTouch(int id, Vec2 position);
    bool MoveTouch(int id, Vec2 position, TouchPhase phase);
    bool SetKey(Key key, bool held);
    bool Type(const std::string& text);

    std::deque<std::function<bool()>> m_Fed;
    std::vector<Touch> m_Touches;
    Switches<3> m_Buttons;
    Switches<kKeyCount> m_Keys;
    std::bitset<kKeyCount> m_KeysTyped;
    std::string m_Typed;
    std::string m_Composing;
    std::optional<Rect> m_TextField;
    Vec2 m_Pointer{0.0f};
    Vec2 m_LastTapPosition{0.0f};
    double m_LastTapTime = -1.0;
    int m_LastTapCount = 0;
    float m_Wheel = 0.0f;
};

} // namespace plink
