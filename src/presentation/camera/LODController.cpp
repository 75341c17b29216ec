/*
 * Shows or hides two groups of an object's parts by the squared distance between the object and
 * the camera. Enabling squares the ranges and joins LODManager's list; each ProcessLOD call then
 * picks a state and calls Apply only if it differs from the present one.
 */
#include "presentation/camera/LODController.h"

#include "engine/scene/SceneObject.h"
#include "presentation/camera/LODManager.h"

namespace plink {

namespace {

void Show(const std::vector<Handle<SceneObject>>& parts, bool shown) {
    for (const auto& part : parts)
        if (part)
            part->SetActive(shown);
}

} // namespace

void LODController::OnEnable() {
    m_SqLowLODThreshold = m_LowLODRange * m_LowLODRange;
    m_SqLowLODExitThreshold = m_SqLowLODThreshold + m_Threshold;
    m_SqMedLODThreshold = m_MedLODRange * m_MedLODRange;
    m_SqMedLODExitThreshold = m_SqMedLODThreshold + m_Threshold;
    if (LODManager::HasInstance())
        LODManager::Instance()->RegisterLODController(*this);
}

void LODController::OnDisable() {
    if (LODManager::HasInstance())
        LODManager::Instance()->UnregisterLODController(*this);
}

void LODController::ProcessLOD(Vec3 cameraPosition) {
    const float squared = SquaredLength(Owner().Position() - cameraPosition);
    // A shown group goes only beyond its exit threshold. With a range of 10 and a margin of 0.5,
    // parts appear below 100 and vanish above 100.5, at about 10.02 units.
    const bool high = m_State == LODState::HIGH ? squared <= m_SqMedLODExitThreshold : squared < m_SqMedLODThreshold;
    const bool medium = m_State != LODState::LOW ? squared <= m_SqLowLODExitThreshold : squared < m_SqLowLODThreshold;
    if (const LODState state = !medium ? LODState::LOW : high ? LODState::HIGH : LODState::MED; state != m_State)
        Apply(state);
}

void LODController::Apply(LODState state) {
    Show(m_MedLOD, state == LODState::HIGH);
    Show(m_LowLOD, state != LODState::LOW);
    m_State = state;
}

} // namespace plink
