#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

enum class LODState { LOW, MED, HIGH };

// Hides an object's small parts when the camera is too far away to see them. LODManager calls it in its turn.
class LODController : public Component {
public:
    void ProcessLOD(Vec3 cameraPosition);
    void TriggerLowState() { Apply(LODState::LOW); }
    void TriggerMediumState() { Apply(LODState::MED); }
    void TriggerHighState() { Apply(LODState::HIGH); }
    LODState GetState() const { return m_State; }

    void OnEnable() override;
    void OnDisable() override;

    // Shown within the low range, and within the medium range.
    std::vector<Handle<SceneObject>> m_LowLOD;
    std::vector<Handle<SceneObject>> m_MedLOD;
    // Read when it is enabled.
    float m_LowLODRange = 10.0f;
    float m_MedLODRange = 4.0f;
    // Detail that is shown stays for this much more squared distance, so that it does not flicker at a range.
    float m_Threshold = 0.5f;

private:
    void Apply(LODState state);

    float m_SqLowLODThreshold = 0.0f;
    float m_SqLowLODExitThreshold = 0.0f;
    float m_SqMedLODThreshold = 0.0f;
    float m_SqMedLODExitThreshold = 0.0f;
    LODState m_State = LODState::HIGH;
};

} // namespace plink
