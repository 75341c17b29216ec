/*
 * Ties the manager to the life of the scene: it subscribes to the global scene events, applies the
 * player's two switches and starts the music, then moves the fades on a step in each frame. A
 * scene change fades the ambience out and may queue music; once the new scene's data is loaded,
 * both are faded in.
 */
#include "presentation/sound/SoundMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "presentation/sound/SoundSwitches.h"

namespace plink {
namespace {

void Mute(const std::vector<SoundMusicManager::Source>& sources, bool muted) {
    for (const SoundMusicManager::Source& source : sources)
        if (source)
            source->SetMuted(muted);
}

} // namespace

void SoundMusicManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnChangeSceneTransition.Add(this, &SoundMusicManager::FadeOutAmbience);
    GlobalEvents::OnChangeSceneTransition.Add(this, &SoundMusicManager::ChangeBackgroundMusic);
    GlobalEvents::OnLoadSceneDataComplete.Add(this, &SoundMusicManager::FadeInAmbience);
    GlobalEvents::OnLoadSceneDataComplete.Add(this, &SoundMusicManager::FadeInMusic);
}

// Each subscription made in OnEnable needs its counterpart here, or the event would keep a handler
// for a disabled manager.
void SoundMusicManager::OnDisable() {
    GlobalEvents::OnChangeSceneTransition.Remove(this, &SoundMusicManager::FadeOutAmbience);
    GlobalEvents::OnChangeSceneTransition.Remove(this, &SoundMusicManager::ChangeBackgroundMusic);
    GlobalEvents::OnLoadSceneDataComplete.Remove(this, &SoundMusicManager::FadeInAmbience);
    GlobalEvents::OnLoadSceneDataComplete.Remove(this, &SoundMusicManager::FadeInMusic);
}

void SoundMusicManager::OnStart() {
    // The mixer outlives the scene, which may have been reloaded in the middle of a raid.
    AudioMixer::TransitionTo(normalSnapshot, 0.0f);
    // The switches are applied before any music is queued, so a player who has switched it off
    // hears none of it.
    UpdateSoundSettings();
    UpdateMusicSettings();
    StartBackgroundMusic();
}

void SoundMusicManager::OnFrame() {
    ModulateAmbience();
    ModulateMusic();
    ModulateAbility1();
    // Time since the last harvest; PlayUICoinHarvest reads it and sets it back to zero.
    timeBetweenHarvest += Time::Delta();
}

void SoundMusicManager::UpdateSoundSettings() {
    const bool muted = !IsSoundSwitchedOn();
    Mute(m_UIFXAudioSources, muted);
    // These two are not in the lists that the scene fills, so they are muted by name.
    Mute({m_Ability1AudioSource, m_Ability2AudioSource}, muted);
    GlobalEvents::SendAudioSettingsChanged();
}

void SoundMusicManager::UpdateMusicSettings() {
    const bool muted = !IsMusicSwitchedOn();
    Mute(m_MusicAudioSources, muted);
    Mute({m_RareEventAudioSource, m_Ability3AudioSource}, muted);
}

} // namespace plink
