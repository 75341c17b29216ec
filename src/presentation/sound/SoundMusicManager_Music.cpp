/*
 * Fades the music and the ambience, and runs the loops of raids and abilities. Queued music only
 * sets a state and a waiting clip in one of two MusicFade records; ModulateMusic then moves the
 * volumes frame by frame, from FADEOUT to IDLE or from FADEIN to PLAYING. The waiting clip is
 * swapped in by FadeInMusic, not when the fade-out ends. Raids and abilities work through mixer
 * snapshots as well, and m_Ability1Playing and m_Ability3Playing decide whether a loop that ends
 * may bring back the normal one.
 */
#include "presentation/sound/SoundMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/startup/SceneNames.h"
#include "presentation/camera/PlinkCameraManager.h"

namespace plink {
namespace {

using Source = SoundMusicManager::Source;

// A share of the remaining gap, not a steady rate: at 60 frames a second each frame closes 1/30 of
// it, which brings a full fade within kMusicFadeEnd in about 2.3 seconds.
constexpr float kMusicFadePerSecond = 2.0f;
// A fade only ever nears its end, so it is finished from this close.
constexpr float kMusicFadeEnd = 0.01f;

constexpr float kRaidFadeSeconds = 2.0f;
constexpr float kAbility1IntroSeconds = 3.0f;
constexpr float kAbility1FadeSeconds = 5.0f;
constexpr float kAbility3FadeSeconds = 20.0f;
constexpr float kAbility3Volume = 0.25f;
constexpr float kGarrisonFadeSeconds = 1.0f;
constexpr std::string_view kGarrisonSceneName = "PlayerGarrisonScene";

void Halt(const Source& source) {
    if (source)
        source->Stop();
}

// The volume is set each time because AddLoop creates these sources silent and ModulateAbility1
// wears one of them down.
void Restart(const Source& source, float volume) {
    if (!source)
        return;
    source->SetVolume(volume);
    source->Stop();
    source->Play();
}

void Switch(AudioSource& source, AudioClip clip) {
    source.SetClip(std::move(clip));
    source.Play();
}

// Tells whether the snapshot is set, so that callers can change their flags only when a transition
// was started.
bool FadeToGarrison(const std::optional<AudioSnapshot>& snapshot) {
    if (snapshot)
        AudioMixer::TransitionTo(*snapshot, kGarrisonFadeSeconds);
    return snapshot.has_value();
}

} // namespace

// --- Music

SoundMusicManager::MusicFade* SoundMusicManager::FadeOf(const Source& source) {
    // An empty handle could match an unset m_BGM; refusing it here lets callers use the source
    // freely once they have a fade.
    if (!source)
        return nullptr;
    return source == m_BGM ? &m_Fade1 : source == m_BGM2 ? &m_Fade2 : nullptr;
}

BGMState SoundMusicManager::GetMusicState(const Source& source) const {
    return source == m_BGM ? m_Fade1.state : source == m_BGM2 ? m_Fade2.state : BGMState::IDLE;
}

void SoundMusicManager::StartBackgroundMusic() {
    // PlayPrestigeBgm turns looping off, so it is restored here. The chill clip is only queued and
    // waits for FadeInMusic.
    if (m_BGM)
        m_BGM->SetLooping(true);
    PlayBGMChill();
}

void SoundMusicManager::PlayBGMChill() {
    QueueMusicChange(BGMChill, m_BGM);
}

void SoundMusicManager::PlayBGMExploration() {
    QueueMusicChange(BGMExploration, m_BGM);
}

void SoundMusicManager::PlayBGMSilence() {
    QueueMusicChange(BGMSilence, m_BGM2);
}

void SoundMusicManager::PlayPrestigeBgm() {
    if (m_BGM) {
        m_BGM->Stop();
        m_BGM->SetLooping(false);
        // With no clip on the source, QueueMusicChange cannot take the island's music for still
        // playing and skip it.
        m_BGM->SetClip({});
    }
    m_Fade1.state = BGMState::IDLE;
    PlaySingleAudio(UIPrestigeBgm, m_UI);
}

void SoundMusicManager::ChangeBackgroundMusic() {
    if (!Global_TransitionManager::HasInstance())
        return;
    if (m_BGM)
        m_BGM->SetLooping(true);
    if (Global_TransitionManager::Instance()->GetNextSceneName() == kMainSceneName) {
        PlayBGMChill();
        PlayBGMSilence();
    }
}

void SoundMusicManager::QueueMusicChange(const AudioClips& clips, const Source& source) {
    MusicFade* fade = FadeOf(source);
    AudioClip clip = DrawClip(clips);
    // A clip that is already on the source plays on untouched across a scene change. An empty clip
    // is let through: it fades the source out with nothing waiting.
    if (!fade || (clip && clip == source->Clip()))
        return;
    fade->state = BGMState::FADEOUT;
    fade->nextClip = std::move(clip);
}

void SoundMusicManager::FadeInMusic() {
    for (const Source& source : {m_BGM, m_BGM2}) {
        MusicFade* fade = FadeOf(source);
        // A fade-out still under way is taken too: at volume 0.4 the new clip starts at 0.4 and
        // rises from there.
        if (!fade || fade->state == BGMState::PLAYING || fade->state == BGMState::FADEIN)
            continue;
        if (const AudioClip clip = std::exchange(fade->nextClip, {}); clip && clip != source->Clip())
            Switch(*source, clip);
        fade->state = BGMState::FADEIN;
    }
}

void SoundMusicManager::StartBGM(const AudioClips& clips, const Source& source) {
    MusicFade* fade = FadeOf(source);
    const AudioClip clip = DrawClip(clips);
    if (!fade || (clip && clip == source->Clip()))
        return;
    fade->state = BGMState::FADEIN;
    if (clip)
        Switch(*source, clip);
    else
        fade->nextClip = {};
}

void SoundMusicManager::StartBGMOnce(const AudioClips& clips, const Source& source) {
    MusicFade* fade = FadeOf(source);
    if (!fade)
        return;
    fade->state = BGMState::FADEIN;
    if (clips.empty()) {
        fade->nextClip = {};
        return;
    }
    source->Stop();
    source->PlayOneShot(DrawClip(clips));
}

bool SoundMusicManager::CheckCurrentClip(const Source& source, const AudioClips& clips) const {
    return source && std::ranges::find(clips, source->Clip()) != clips.end();
}

void SoundMusicManager::ModulateMusic() {
    for (const Source& source : {m_BGM, m_BGM2}) {
        MusicFade* fade = FadeOf(source);
        if (!fade)
            continue;
        if (const bool rising = fade->state == BGMState::FADEIN; rising || fade->state == BGMState::FADEOUT) {
            const float target = rising ? 1.0f : 0.0f;
            fade->volume = Lerp(fade->volume, target, kMusicFadePerSecond * Time::Delta());
            if (std::abs(target - fade->volume) <= kMusicFadeEnd) {
                fade->volume = target;
                fade->state = rising ? BGMState::PLAYING : BGMState::IDLE;
            }
        }
        // Written in every state, so a volume set on a music source elsewhere lasts only until the
        // next frame.
        source->SetVolume(fade->volume);
    }
}

// --- Ambience

void SoundMusicManager::FadeOutAmbience() {
    m_TargetAmbienceVolumeModifier = 0.0f;
}

void SoundMusicManager::FadeInAmbience() {
    m_TargetAmbienceVolumeModifier = 1.0f;
    if (Scenes::ActiveRoot().Name() == kGarrisonSceneName)
        TriggerGarrisonChillout();
}

void SoundMusicManager::ModulateAmbience() {
    m_CurrentAmbienceVolumeModifier =
        Lerp(m_CurrentAmbienceVolumeModifier, m_TargetAmbienceVolumeModifier, Time::Delta());
    const auto keepUp = [this](const Source& source, const AudioClip& clip, float share) {
        if (!source)
            return;
        if (!source->IsPlaying())
            PlaySingleAudio(clip, source);
        source->SetVolume(share * m_CurrentAmbienceVolumeModifier);
    };
    // At a height ratio of 0.25 the wind gets a quarter and the forest three quarters of the
    // modifier. Without a camera manager only the forest is heard.
    const float height = PlinkCameraManager::HasInstance() ? PlinkCameraManager::Instance()->GetHeightRatio() : 0.0f;
    keepUp(m_Ambience, AMBWind, height);
    keepUp(m_Ambience2, AMBForest, 1.0f - height);
}

// --- Stopping

void SoundMusicManager::KillAudioUI() {
    Halt(m_UI);
}

void SoundMusicManager::KillAudioBGM() {
    Halt(m_BGM);
    Halt(m_BGM2);
    // FADEOUT makes ModulateMusic bring the stored volumes down, so that music started later can
    // rise from low instead of breaking in at full volume.
    m_Fade1.state = m_Fade2.state = BGMState::FADEOUT;
}

void SoundMusicManager::KillAudioAmbience() {
    Halt(m_Ambience);
    Halt(m_Ambience2);
}

void SoundMusicManager::KillAllAudio() {
    for (const Source& source : {m_UI, m_BGM, m_BGM2, m_Ambience, m_Ambience2})
        Halt(source);
}

// --- Raids and boosts

void SoundMusicManager::PlayRareEventBGM() {
    // Ability 3 outranks a raid: its snapshot stays in force, and the raid's loop starts beneath
    // it.
    if (!m_Ability3Playing)
        AudioMixer::TransitionTo(rareEventSnapshot, 0.0f);
    Restart(m_RareEventAudioSource, 1.0f);
}

void SoundMusicManager::FadeOutRareEvent() {
    // The transition takes as long as the wait before the loop is stopped, so the loop has faded
    // by then. While an ability runs, the snapshot is left to it.
    if (!m_Ability1Playing && !m_Ability3Playing)
        AudioMixer::TransitionTo(normalSnapshot, kRaidFadeSeconds);
    CallLater(kRaidFadeSeconds, &SoundMusicManager::KillRareEventLoop);
}

void SoundMusicManager::KillRareEventLoop() {
    Halt(m_RareEventAudioSource);
}

void SoundMusicManager::PlayUISpecialAbility1() {
    Halt(m_Ability1AudioSource);
    m_Ability1Playing = true;
    PlayCue(UISpecialAbility1);
    CallLater(kAbility1IntroSeconds, &SoundMusicManager::PlaySpecialAbility1Loop);
}

void SoundMusicManager::PlaySpecialAbility1Loop() {
    Restart(m_Ability1AudioSource, 1.0f);
}

void SoundMusicManager::FadeOutAbility1() {
    m_Ability1Playing = false;
    if (!m_Ability3Playing)
        AudioMixer::TransitionTo(normalSnapshot, kAbility1FadeSeconds);
    CallLater(kAbility1FadeSeconds, &SoundMusicManager::KillAbility1Loop);
}

// This loop is heard in every snapshot, so no transition would fade it before it is stopped.
void SoundMusicManager::ModulateAbility1() {
    // Takes a fifth of the full volume a second: from 1.0 it reaches 0 after five seconds, when
    // KillAbility1Loop is due.
    if (m_Ability1AudioSource && !m_Ability1Playing)
        m_Ability1AudioSource->SetVolume(m_Ability1AudioSource->Volume() - Time::Delta() / kAbility1FadeSeconds);
}

void SoundMusicManager::KillAbility1Loop() {
    Halt(m_Ability1AudioSource);
}

void SoundMusicManager::PlayUISpecialAbility3() {
    AudioMixer::TransitionTo(ability3, 0.0f);
    m_Ability3Playing = true;
    Restart(m_Ability3AudioSource, kAbility3Volume);
}

void SoundMusicManager::FadeOutAbility3() {
    m_Ability3Playing = false;
    // While ability 1 still runs, the normal snapshot is held back; FadeOutAbility1 then brings
    // it.
    if (!m_Ability1Playing)
        AudioMixer::TransitionTo(normalSnapshot, kAbility3FadeSeconds);
    CallLater(kAbility3FadeSeconds, &SoundMusicManager::KillAbility3Loop);
}

void SoundMusicManager::KillAbility3Loop() {
    Halt(m_Ability3AudioSource);
}

// --- The garrison

void SoundMusicManager::TriggerGarrisonChillout() {
    if (FadeToGarrison(garrisonChillSnapshot) && zoomActive)
        zoomActive = garrisonFocus = false;
}

void SoundMusicManager::TriggerGarrisonZoom() {
    if (FadeToGarrison(garrisonZoomSnapshot)) {
        zoomActive = true;
        garrisonFocus = false;
    }
}

void SoundMusicManager::TriggerGarrisonAmbienceBoost() {
    FadeToGarrison(garrisonAmbienceBoostSnapshot);
}

void SoundMusicManager::TriggerGarrisonFocus() {
    // zoomActive is left alone: after a zoom and then a focus, a chillout still finds it set and
    // clears both flags.
    if (FadeToGarrison(garrisonFocusSnapshot))
        garrisonFocus = true;
}

} // namespace plink
