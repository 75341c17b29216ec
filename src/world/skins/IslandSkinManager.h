#pragma once

#include "foundation/Singleton.h"
#include "world/skins/IslandSkinData.h"

namespace plink {

class UserData;

// Shows the island in the skin that the player has chosen. Without a choice that is WINTER at Christmas and BASIC
// otherwise. The skin's models are its children.
class IslandSkinManager : public Singleton<IslandSkinManager> {
public:
    // Unlocks and selects the skin, and shows it.
    void ChangeIslandSkin(IslandSkinEnum newSkin);
    void SpawnSelectedIslandSkin();

    void OnEnable() override;
    void OnDisable() override;

    IslandSkinEnum m_CurrentSkin = IslandSkinEnum::BASIC;

private:
    void HandlePlayerDataLoaded(UserData& data);
    bool ReplaceModels();
};

} // namespace plink
