#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Turns the player's coming and going into the three session events: start, interrupt and return.
class PlayerBehaviorTracker : public Component {
public:
    void OnFocus(bool focused) override { OnLeaveApplication(focused); }
    void OnPause(bool paused) override { OnLeaveApplication(!paused); }
    void OnQuit() override { OnLeaveApplication(false); }

private:
    void OnLeaveApplication(bool active);

    bool m_StartedGame = false;
    bool m_IsAppActive = false;
};

} // namespace plink
