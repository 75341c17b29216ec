#pragma once

#include "engine/scene/Component.h"
#include "world/buildings/BuildingUnlockData.h"

namespace plink {

// Marks a new building that has not been paid for. If the camera returns to normal play first, the building goes.
class UnconfirmedBuildingComponent : public Component {
public:
    // Null as well once its removal has been asked for.
    static UnconfirmedBuildingComponent* On(const SceneObject& building);

    void HandleCameraModeChange();

    void OnEnable() override;
    void OnDisable() override;

    BuildingUnlockData m_UnlockData;
    bool m_FromBuildingBuyMenu = false;
};

} // namespace plink
