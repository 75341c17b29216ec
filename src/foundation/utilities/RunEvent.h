#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Makes a list of calls once, when it starts or after a delay, and then switches itself off.
class RunEvent : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    bool m_UseDelay = false;
    float m_TimeDelay = 0.0f; // seconds
    Event<> m_RunEvent;

private:
    void Fire(const char* logPrefix);

    float m_TimeElapsed = 0.0f;
};

} // namespace plink
