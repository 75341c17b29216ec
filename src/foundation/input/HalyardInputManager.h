#pragma once

#include "foundation/Singleton.h"

namespace plink {

enum class HalyardInputMode { PC, MOBILE };

// Hides from the camera whether the game is played with a mouse or with fingers. The mode is settled at start.
class HalyardInputManager : public Singleton<HalyardInputManager> {
public:
    static constexpr float kWheelAxisPerNotch = 0.1f;

    // Exactly two fingers are down, or the wheel turns.
    bool IsZoomInputActive() const;
    // MOBILE: the pixels by which the two fingers came closer in this frame. PC: the wheel's axis, 0.1 a notch and
    // positive away from the player.
    float GetZoomInputDelta() const;

    // Each is true in the one frame in which the button goes down or up.
    bool IsInputButtonDown() const;
    bool IsInputButtonUp() const;
    bool IsRightMouseDown() const;
    bool IsRightMouseUp() const;

    void OnStart() override;

    HalyardInputMode m_Mode = HalyardInputMode::PC;
};

} // namespace plink
