#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Lifts the HQ's head off its pedestal while the tap meter is nearly full.
class HQ_HeadTapMeter : public Component {
public:
    void OnFrame() override;

    // A full meter lifts it a little higher than this.
    float m_MaxHeight = 6.0f;
};

} // namespace plink
