/*
 * Builds the object that carries the SoundMusicManager. BuildSoundManager fills the clips from two
 * tables of member pointers, then creates the sources, then the mixer snapshots. Clips come first
 * because the ambience sources are given theirs from the manager's own fields. Sources and
 * snapshots are linked by the group names alone, which decide whose volume a snapshot changes.
 */
#include "presentation/sound/SoundScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "presentation/sound/SoundMusicManager.h"

namespace plink {
namespace {

using Manager = SoundMusicManager;

constexpr const char* kMusicGroup = "Music";
constexpr const char* kAmbienceGroup = "Ambience";
constexpr const char* kRaidGroup = "Raid";
constexpr const char* kFrenzyGroup = "Frenzy";

// The pieces are rendered as loud as they can be, and sit below the cues at this volume.
constexpr float kMusicVolume = 0.45f;
// The manager plays the frenzy's source at a quarter.
constexpr float kFrenzyVolume = 4.0f * kMusicVolume;

// Each row ties a clip field of the manager to the name of its sound. A new field needs a row
// here, or it stays empty and CanPlay logs an error when it is played.
constexpr std::pair<AudioClip Manager::*, const char*> kClips[] = {
    {&Manager::UIClick, "ui_click"},
    {&Manager::UIBack, "ui_back"},
    {&Manager::UIPopup, "ui_popup"},
    {&Manager::UISelect, "ui_select"},
    {&Manager::UIHighlight, "ui_highlight"},
    {&Manager::UIZoom, "ui_zoom"},
    {&Manager::UIUnlockFeedback, "ui_unlock"},
    {&Manager::UIUnlockFeedbackComplete, "ui_unlock_complete"},
    {&Manager::UIHqLevelUp, "ui_hq_level_up"},
    {&Manager::UIFacilityLevelUp, "ui_facility_level_up"},
    {&Manager::UISpawnFacility, "ui_spawn_facility"},
    {&Manager::UISpawnTroop, "ui_spawn_troop"},
    {&Manager::UISpawnBuilding, "ui_spawn_building"},
    {&Manager::UICameraReset, "ui_camera_reset"},
    {&Manager::UIChangeSkin, "ui_change_skin"},
    {&Manager::UISpecialAbility1, "ui_auto_tap"},
    {&Manager::UISpecialAbility2, "ui_payout"},
    {&Manager::UISpecialAbility3, "ui_tap_frenzy"},
    {&Manager::UIActivateSpecialAbility, "ui_confirm"},
    {&Manager::UIPrestigeSfx, "ui_prestige"},
    {&Manager::UIPrestigeBgm, "music_prestige"},
    {&Manager::UICoinCollect, "coin_collect"},
    {&Manager::AMBWind, "ambience_wind"},
    {&Manager::AMBForest, "ambience_forest"},
    {&Manager::CannonBlast, "cannon_blast"},
    {&Manager::Explosion, "explosion"},
    {&Manager::Zap, "zap"},
    {&Manager::Sonar, "sonar"},
    {&Manager::RareSpawnSword, "raid_sword"},
    {&Manager::RareSpawnZoom, "raid_zoom"},
    {&Manager::RareEventStart, "raid_start"},
};

// Each takes every sound whose name begins so.
constexpr std::pair<AudioClips Manager::*, const char*> kClipLists[] = {
    {&Manager::UISlideSmall, "ui_slide_"},      {&Manager::TikoInteract, "tiko_voice_"},
    {&Manager::VarnInteract, "varn_voice_"},    {&Manager::KoggInteract, "kogg_voice_"},
    {&Manager::UICoinHarvest, "coin_harvest_"}, {&Manager::BGMChill, "music_island"},
    {&Manager::BGMExploration, "music_island"}, {&Manager::BGMSilence, "music_bed"},
};

// Starts silent: ModulateMusic and ModulateAmbience raise the volume of music and ambience, and
// Restart that of the raid and ability loops.
AudioSource& AddLoop(SceneObject& object, const char* group, AudioClip clip = {}) {
    auto& source = object.Add<AudioSource>();
    source.SetGroup(group);
    source.SetClip(std::move(clip));
    source.SetLooping(true);
    source.SetVolume(0.0f);
    return source;
}

// A source that loops by itself leaves no gap between one round and the next.
AudioSource& AddAmbience(SceneObject& object, const AudioClip& clip) {
    AudioSource& source = AddLoop(object, kAmbienceGroup, clip);
    // ModulateAmbience then finds the source playing and has only to set its volume.
    source.SetPlayOnEnable(true);
    return source;
}

void AddSources(SceneObject& object, Manager& sound) {
    sound.m_UI = object.Add<AudioSource>();
    sound.m_TroopSpecialSounds = object.Add<AudioSource>();
    // The music sources get no clip here; FadeInMusic gives them the one that was queued.
    sound.m_BGM = AddLoop(object, kMusicGroup);
    sound.m_BGM2 = AddLoop(object, kMusicGroup);
    sound.m_Ambience = AddAmbience(object, sound.AMBWind);
    sound.m_Ambience2 = AddAmbience(object, sound.AMBForest);
    sound.m_Ability1AudioSource = AddLoop(object, "", AudioClip("music_auto_tap"));
    sound.m_Ability2AudioSource = object.Add<AudioSource>();
    sound.m_Ability3AudioSource = AddLoop(object, kFrenzyGroup, AudioClip("music_tap_frenzy"));
    sound.m_RareEventAudioSource = AddLoop(object, kRaidGroup, AudioClip("music_raid"));

    // The raid and ability sources are left out, as the manager mutes those by name when it
    // applies the switches.
    sound.m_UIFXAudioSources = {sound.m_UI, sound.m_TroopSpecialSounds, sound.m_Ambience, sound.m_Ambience2};
    sound.m_MusicAudioSources = {sound.m_BGM, sound.m_BGM2};
}

// Raid and frenzy default to silence, so moving to a snapshot that leaves them out is what fades
// their loops away.
AudioSnapshot Snapshot(float music, float ambience, float raid = 0.0f, float frenzy = 0.0f) {
    return {{{kMusicGroup, music}, {kAmbienceGroup, ambience}, {kRaidGroup, raid}, {kFrenzyGroup, frenzy}}};
}

void SetSnapshots(Manager& sound) {
    sound.normalSnapshot = Snapshot(kMusicVolume, 1.0f);
    sound.rareEventSnapshot = Snapshot(0.0f, 0.6f, kMusicVolume);
    // The frenzy group stands at 4 times 0.45, which is 1.8; with its source at 0.25 that comes to
    // 0.45, as loud as the normal music.
    sound.ability3 = Snapshot(0.0f, 0.6f, 0.0f, kFrenzyVolume);
    // A copy, so normalSnapshot must be set before this line.
    sound.garrisonChillSnapshot = sound.normalSnapshot;
    sound.garrisonZoomSnapshot = Snapshot(0.7f * kMusicVolume, 1.2f);
    // Music falls to half, 0.225, while the ambience rises from its normal 1.0 to 1.6.
    sound.garrisonAmbienceBoostSnapshot = Snapshot(0.5f * kMusicVolume, 1.6f);
    sound.garrisonFocusSnapshot = Snapshot(0.5f * kMusicVolume, 0.5f);
}

void BuildSoundManager(SceneObject& object) {
    auto& sound = object.Add<Manager>();
    for (const auto& [slot, name] : kClips)
        sound.*slot = AudioClip(name);
    for (const auto& [slot, prefix] : kClipLists)
        sound.*slot = AudioClip::List(prefix);
    // One limit for each of the seven bands in returnPlinkCounter, in the ascending order that its
    // search requires.
    sound.speedThresholds = {0.15f, 0.25f, 0.4f, 0.6f, 0.85f, 1.15f, 1.5f};
    AddSources(object, sound);
    SetSnapshots(sound);
}

} // namespace

void AddSound(SceneObject& root) {
    Instantiate("SoundMusicManager", BuildSoundManager, &root);
}

} // namespace plink
