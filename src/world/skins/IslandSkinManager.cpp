/*
 * Puts the chosen skin's models in the scene and tells listeners when the skin has changed. Loaded
 * player data and a change by the player both write m_CurrentSkin first, then go through
 * ReplaceModels. The skin-set event comes last, because SkinnedModel reads m_CurrentSkin when it
 * hears it.
 */
#include "world/skins/IslandSkinManager.h"

#include "engine/scene/Templates.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/sound/SoundMusicManager.h"
#include "world/skins/SkinChoice.h"

namespace plink {

void IslandSkinData::SpawnThisIslandSkin() const {
    for (const std::string& name : {m_IslandSkinName, m_SurroundingIslandSkinName})
        Instantiate(Templates::Find(kTemplateFolder + name), &IslandSkinManager::Instance()->Owner());
}

void IslandSkinManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &IslandSkinManager::HandlePlayerDataLoaded);
}

void IslandSkinManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &IslandSkinManager::HandlePlayerDataLoaded);
}

void IslandSkinManager::HandlePlayerDataLoaded(UserData& data) {
    const bool christmas = Global_GameSettings::Instance()->m_CurrentSeason == CurrentSeason::CHRISTMAS;
    // A selection outside the unlock list, or with a 0 there, falls back to the season's default:
    // 3 with the unlocks {1, 0, 0} does.
    m_CurrentSkin = UnlockedSelection<IslandSkinEnum>(data.m_SelectedIslandSkin, data.m_IslandSkinUnlocks)
                        .value_or(christmas ? IslandSkinEnum::WINTER : IslandSkinEnum::BASIC);
    SpawnSelectedIslandSkin();
}

void IslandSkinManager::SpawnSelectedIslandSkin() {
    if (ReplaceModels())
        GlobalEvents::SendIslandSkinSet();
}

void IslandSkinManager::ChangeIslandSkin(IslandSkinEnum newSkin) {
    UserAccountManager& account = *UserAccountManager::Instance();
    const int index = int(newSkin);
    // A skin can be on show without being owned, as WINTER is at Christmas; buying it must still count.
    if (newSkin == m_CurrentSkin && account.GetIslandSkinUnlocked(index))
        return;
    // The exchange stores the new skin and yields the old one, so buying the skin already on show
    // respawns nothing.
    if (std::exchange(m_CurrentSkin, newSkin) != newSkin)
        ReplaceModels();
    account.SetIslandSkinUnlocked(index, true);
    account.SetSelectedIslandSkin(index);
    GlobalEvents::SendIslandSkinSet();
    SoundMusicManager::Instance()->PlayUIChangeSkin();
}

bool IslandSkinManager::ReplaceModels() {
    const auto& skins = Global_GameSettings::Instance()->m_IslandSkins;
    // A skin without settings leaves the old models standing.
    if (std::size_t(m_CurrentSkin) >= skins.size())
        return false;
    // This must precede the spawn: new models listen for the same event and would be destroyed by
    // it.
    GlobalEvents::SendDespawnIslandSkin();
    skins[std::size_t(m_CurrentSkin)].SpawnThisIslandSkin();
    return true;
}

} // namespace plink
