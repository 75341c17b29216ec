#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Text;

// Keeps a text on the time that is left until the dailies start again. At zero the text turns red for good.
class ResetCountdown : public Component {
public:
    // The prefix stands before the time.
    static ResetCountdown& On(Text& text, std::string prefix = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleTimerEvent();
    void SetDailyTimerText(int seconds);

    Handle<Text> m_TimerText;
    std::string m_Prefix;
};

} // namespace plink
