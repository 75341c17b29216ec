#pragma once

#include "foundation/Singleton.h"
#include "world/skins/IslandHeadSkinData.h"

namespace plink {

class MeshRenderer;
class UserData;

// Dresses the HQ's head in the skin that the player has chosen.
class IslandHeadManager : public Singleton<IslandHeadManager> {
public:
    // Unlocks and selects the skin, and shows it. Raises OnIslandSkinSet, as a change of the island's skin does.
    void ChangeIslandHeadSkin(IslandHeadSkinEnum newSkin);
    void SpawnSelectedIslandSkin();

    void OnEnable() override;
    void OnDisable() override;

    IslandHeadSkinEnum m_CurrentHeadSkin = IslandHeadSkinEnum::BASIC;
    Handle<MeshRenderer> m_IslandHeadMeshRenderer;

private:
    void HandlePlayerDataLoaded(UserData& data);
};

} // namespace plink
