#pragma once

#include "engine/scene/Component.h"
#include "world/troops/AIState.h"

#include <string_view>

namespace plink {

class Animator;

// The base of the behaviours by which the player's troops move about on their own. The walking itself is RoadWalker's
// and the flying is Flyer's.
class PeaceWander : public Component {
public:
    // 1 with an empty tap meter, and m_MaxSpeedIncrease more with a full one.
    float SpeedFactor() const;
    float DrawIdleDuration() const;

    AIState m_AIState = AIState::Init;
    float m_MinIdleDuration = 2.0f, m_MaxIdleDuration = 5.0f;
    float m_MaxSpeedIncrease = 2.0f;

protected:
    // Sets a parameter of the model's animator, if it has one. A bool or a trigger takes 1 or 0.
    void Animate(std::string_view parameter, float value);

private:
    Handle<Animator> m_Animator;
};

} // namespace plink
