#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

// Makes a building speak now and then: each tile of its footprint is a slot with a timer of its own, which
// SpeechBubbleManager advances.
class SpeechBubbleSpawner : public Component {
public:
    int GetSize() const { return int(m_Slots.size()); }
    // The seconds that the slot has waited. Setting it to its whole wait spawns a bubble and starts the next wait.
    float GetSpawnTime(int index) const { return m_Slots[index].waited; }
    void SetSpawnTime(float timer, int index);

    void OnStart() override;
    void OnDestroy() override;

    float m_MinSpawnTime = 25.0f;
    float m_MaxSpawnTime = 60.0f;
    Vec3 m_SpeechBubbleOffset{0.0f, 0.01f, 0.0f};

private:
    struct Slot {
        Vec3 position;
        float wait = 0.0f;
        float waited = 0.0f;
    };

    std::vector<Slot> m_Slots;
};

} // namespace plink
