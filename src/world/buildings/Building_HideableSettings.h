#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

// Shows a building's stock as empty, half full or full. Either object may be absent.
class Building_HideableSettings : public Component {
public:
    void ChangeToEmpty() { ShowOnly(nullptr, false); }
    void ChangeToHalf() { ShowOnly(m_HalfFull.Get(), true); }
    void ChangeToFull() { ShowOnly(m_Full.Get(), true); }
    void PlayIncreaseFX() const;

    ObjectTemplate m_IncreaseFX;
    Vec3 m_IncreaseFXOffsets{0.0f};
    Handle<SceneObject> m_HalfFull;
    Handle<SceneObject> m_Full;

private:
    void ShowOnly(const SceneObject* stock, bool hasResources);
};

} // namespace plink
