/*
 * Gives the HUD one-line access to the account, settings, camera, sound and texts, and a way to
 * show or hide what a handle points to.
 */
#pragma once

#include "foundation/settings/Global_GameSettings.h"
#include "foundation/text/Global_Localisation.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreference.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundInterface.h"

// The HUD's short ways to the rest of the game, for its .cpp files.
namespace plink::hud {

using CameraMode = PlinkCameraManager::CameraMode;

// Like Settings and IslandCamera, this needs the instance to exist. Where that is not certain, use
// IsPlayerReady or CurrentCameraMode, which ask first.
inline UserAccountManager& Account() {
    return *UserAccountManager::Instance();
}
inline Global_GameSettings& Settings() {
    return *Global_GameSettings::Instance();
}
inline PlinkCameraManager& IslandCamera() {
    return *PlinkCameraManager::Instance();
}

inline bool IsPlayerReady() {
    return UserAccountManager::HasInstance() && Account().IsUserDataReady();
}
inline bool IsSeasonRunning() {
    return Settings().m_CurrentSeason != CurrentSeason::DEFAULT;
}
// Before there is a camera manager the mode counts as STATIC, so callers need no check of their
// own.
inline CameraMode CurrentCameraMode() {
    return PlinkCameraManager::HasInstance() ? IslandCamera().m_CameraMode : CameraMode::STATIC;
}
inline void PlayCue(void (SoundMusicManager::*cue)()) {
    SoundInterface::Forward(cue);
}

template <class... Arguments>
std::string Localised(std::string_view textId, const Arguments&... arguments) {
    return Global_Localisation::GetText(textId, arguments...);
}

// Shows or hides an object, or a component's object, unless it is absent.
template <class T>
void Show(const Handle<T>& target, bool shown) {
    if (!target)
        return;
    // Decided at compile time: the branch not taken is discarded, so a SceneObject needs no
    // Owner() and a component no SetActive().
    if constexpr (std::is_same_v<T, SceneObject>)
        target->SetActive(shown);
    else
        target->Owner().SetActive(shown);
}

} // namespace plink::hud
