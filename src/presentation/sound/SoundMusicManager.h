#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/Singleton.h"

#include <array>
#include <optional>

namespace plink {

class AudioSource;

enum class BGMState { IDLE = 0, PLAYING = 1, FADEOUT = 2, FADEIN = 3 };

// All the sound that has no place on the island: the short cues of the whole game, the music on two fading sources, the
// wind and the forest, and the loops and mixer snapshots of raids and boosts. It applies the player's two switches.
class SoundMusicManager : public Singleton<SoundMusicManager> {
public:
    using Source = Handle<AudioSource>;

    // --- Cues

    void PlayUIClick();
    void PlayUIBack();
    void PlayUIPopup();
    void PlayUISelect();
    void PlayUIHighlight();
    void PlayUIZoom();
    void PlayUISlideSmall();
    void PlayUIUnlockFeedback();
    void PlayUIUnlockFeedbackComplete();
    // These two rise in pitch when they are repeated quickly.
    void PlayUIHqLevelUp();
    void PlayUIFacilityLevelUp();
    void PlayUISpawnFacility();
    void PlayUISpawnTroop();
    void PlayUISpawnBuilding();
    void PlayUICameraReset();
    void PlayUIChangeSkin();
    void PlayUIActivateSpecialAbility();
    void PlayUISpecialAbility2();
    void PlayUIPrestigeSfx();
    // Takes the island's music off until StartBackgroundMusic and FadeInMusic.
    void PlayPrestigeBgm();
    void PlayRareEventStart();
    void PlayRareSpawnZoom();
    void PlayRareSpawnSword();
    void PlayCannonBlast();
    void PlayHighCannonBlast();
    void PlayExplosion();
    void PlayHighExplosion();
    void PlayZap();
    void PlaySonar();
    void PlayTikoInteract();
    void PlayVarnInteract();
    void PlayKoggInteract();
    void PlayUICoinCollect();
    // The faster the recent harvests came, the higher the clip.
    void PlayUICoinHarvest();
    void PlayAMBWind();
    void PlayAMBForest();
    void KillAudioUI();

    // Overlaps whatever the source plays.
    void PlaySingleAudio(const AudioClip& clip, const Source& source);
    // These two replace the source's own clip.
    void PlayAudio(const AudioClips& clips, const Source& source);
    void PlaySingleAudioDelayed(const AudioClip& clip, const Source& source, float delaySeconds);

    // --- Music and ambience

    void StartBackgroundMusic();
    void PlayBGMChill();
    void PlayBGMExploration();
    void PlayBGMSilence();
    // Fades the source out; the new clip waits for FadeInMusic.
    void QueueMusicChange(const AudioClips& clips, const Source& source);
    void FadeInMusic();
    void StartBGM(const AudioClips& clips, const Source& source);
    void StartBGMOnce(const AudioClips& clips, const Source& source);
    void ChangeBackgroundMusic();
    void KillAudioBGM();
    void FadeOutAmbience();
    void FadeInAmbience();
    void KillAudioAmbience();
    void KillAllAudio();
    bool CheckCurrentClip(const Source& source, const AudioClips& clips) const;
    // IDLE for a source that is not a music source.
    BGMState GetMusicState(const Source& source) const;

    // --- Loops and snapshots

    void PlayRareEventBGM();
    void FadeOutRareEvent();
    void KillRareEventLoop();
    void PlayUISpecialAbility1();
    void PlaySpecialAbility1Loop();
    void FadeOutAbility1();
    void KillAbility1Loop();
    void PlayUISpecialAbility3();
    void FadeOutAbility3();
    void KillAbility3Loop();
    void TriggerGarrisonChillout();
    void TriggerGarrisonZoom();
    void TriggerGarrisonAmbienceBoost();
    void TriggerGarrisonFocus();

    // --- The player's switches

    void UpdateSoundSettings();
    void UpdateMusicSettings();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    // --- Set by the scene

    Source m_UI, m_TroopSpecialSounds, m_BGM, m_BGM2, m_Ambience, m_Ambience2;
    Source m_Ability1AudioSource, m_Ability2AudioSource, m_Ability3AudioSource, m_RareEventAudioSource;
    // What the sound switch and the music switch mute.
    std::vector<Source> m_UIFXAudioSources, m_MusicAudioSources;

    AudioClip UIClick, UIBack, UIPopup, UISelect, UIHighlight, UIZoom, UIUnlockFeedback, UIUnlockFeedbackComplete;
    AudioClip UIHqLevelUp, UIFacilityLevelUp, UISpawnFacility, UISpawnTroop, UISpawnBuilding, UICameraReset;
    AudioClip UIChangeSkin, UISpecialAbility1, UISpecialAbility2, UISpecialAbility3, UIActivateSpecialAbility;
    AudioClip UIPrestigeSfx, UIPrestigeBgm, UICoinCollect, AMBWind, AMBForest;
    AudioClip CannonBlast, Explosion, Zap, Sonar, RareSpawnSword, RareSpawnZoom, RareEventStart;
    AudioClips UISlideSmall, TikoInteract, VarnInteract, KoggInteract, UICoinHarvest;
    AudioClips BGMExploration, BGMSilence, BGMChill;
    // Ascending limits, in seconds, of the bands of the harvest rhythm.
    std::array<float, 7> speedThresholds{};

    AudioSnapshot normalSnapshot, rareEventSnapshot, ability3;
    std::optional<AudioSnapshot> garrisonChillSnapshot, garrisonZoomSnapshot, garrisonAmbienceBoostSnapshot,
        garrisonFocusSnapshot;
    // Which garrison snapshot was chosen last.
    bool zoomActive = false, garrisonFocus = false;

private:
    // The fade of one music source, and the clip that waits for it.
    struct MusicFade {
        BGMState state = BGMState::IDLE;
        float volume = 0.0f;
        AudioClip nextClip;
    };
    using FrameNumber = std::optional<std::int64_t>;

    void Initialise() override { ReportDuplicate(); }

    void PlayCue(const AudioClip& clip, float pitch = 1.0f);
    void PlayCue(const AudioClip& clip, float lowestPitch, float highestPitch);
    void PlayRisingCue(const AudioClip& clip, FrameNumber& lastPlayed);
    float getAverageTimeForHarvest() const;
    int returnPlinkCounter(float averageSeconds) const;

    // Null for a source that is not a music source.
    MusicFade* FadeOf(const Source& source);
    void ModulateAmbience();
    void ModulateMusic();
    void ModulateAbility1();

    MusicFade m_Fade1, m_Fade2;
    float m_TargetAmbienceVolumeModifier = 1.0f;
    float m_CurrentAmbienceVolumeModifier = 0.0f;
    bool m_Ability1Playing = false, m_Ability3Playing = false;
    FrameNumber m_LastUIHqLevelUpFrame, m_LastUIFacLevelUpFrame;
    float timeBetweenHarvest = 0.0f;
    std::vector<float> timeBetweenList;
    std::size_t counter = 0;
};

} // namespace plink
