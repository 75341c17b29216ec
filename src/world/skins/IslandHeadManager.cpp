/*
 * Puts a model on the HQ's head in two cases: when the player's data has loaded, and when a new
 * skin is chosen. Both look the skin up in the settings by its number and pass its model to the
 * renderer. A choice also records the unlock and the selection in the account and plays an effect
 * and a sound, which loading does not.
 */
#include "world/skins/IslandHeadManager.h"

#include "engine/assets/Models.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/templates/TemplateDataManager.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/effects/FX_HQLevelUPData.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundMusicManager.h"
#include "world/skins/SkinChoice.h"

namespace plink {

namespace {

constexpr Vec3 kHQPosition{0.0f};

// Null for a skin without an entry. A negative number becomes a huge one when made unsigned, so it
// fails the same test.
const IslandHeadSkinData* DataOf(IslandHeadSkinEnum skin) {
    const auto& skins = Global_GameSettings::Instance()->m_IslandHeadSkins;
    return std::size_t(skin) < skins.size() ? &skins[std::size_t(skin)] : nullptr;
}

} // namespace

void IslandHeadSkinData::SpawnThisIslandHeadSkin() const {
    IslandHeadManager::Instance()->m_IslandHeadMeshRenderer->SetModel(Models::Find(m_IslandHeadMesh));
}

void IslandHeadManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &IslandHeadManager::HandlePlayerDataLoaded);
}

void IslandHeadManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &IslandHeadManager::HandlePlayerDataLoaded);
}

void IslandHeadManager::HandlePlayerDataLoaded(UserData& data) {
    // Falls back to BASIC when UnlockedSelection gives no skin.
    m_CurrentHeadSkin =
        UnlockedSelection<IslandHeadSkinEnum>(data.m_SelectedIslandHeadSkin, data.m_IslandHeadSkinUnlocks)
            .value_or(IslandHeadSkinEnum::BASIC);
    SpawnSelectedIslandSkin();
}

void IslandHeadManager::SpawnSelectedIslandSkin() {
    const IslandHeadSkinData* skin = DataOf(m_CurrentHeadSkin);
    if (!skin)
        return;
    // Goes out before the model changes, and the event below after it, so listeners can tell the
    // old look from the new.
    GlobalEvents::SendDespawnIslandHeadSkin();
    skin->SpawnThisIslandHeadSkin();
    GlobalEvents::SendIslandHeadSkinSet();
}

void IslandHeadManager::ChangeIslandHeadSkin(IslandHeadSkinEnum newSkin) {
    const IslandHeadSkinData* skin = DataOf(newSkin);
    // An unknown skin returns before the exchange and leaves the current one in place. Choosing
    // the current skin again also ends here, with nothing saved or played.
    if (!skin || std::exchange(m_CurrentHeadSkin, newSkin) == newSkin)
        return;
    skin->SpawnThisIslandHeadSkin();
    UserAccountManager::Instance()->SetIslandHeadSkinUnlocked(int(newSkin), true);
    UserAccountManager::Instance()->SetSelectedIslandHeadSkin(int(newSkin));
    GlobalEvents::SendIslandSkinSet();

    if (const SceneObject* effect = SpawnEffect(TemplateDataManager::Instance()->m_FXHQLevelUp, kHQPosition))
        effect->Get<FX_HQLevelUPData>()->m_ArrowUpFX->SetActive(false);
    SoundMusicManager::Instance()->PlayUIChangeSkin();
}

} // namespace plink
