/*
 * Fits models and effects with sound that comes from where they stand: each builder adds
 * AudioSource components to the object, points the sound component's handles at them and fills its
 * clip lists by name prefix. The builders play nothing themselves; the components they add hold
 * the sources and clips for later. Units and buildings carry only a short way, while an explosion
 * reaches the home view.
 */
#include "presentation/sound/ModelSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/Audio_BuildingData.h"
#include "presentation/sound/Audio_ExplosionTrigger.h"
#include "presentation/sound/Audio_TriggerBuildingSounds.h"
#include "presentation/sound/Audio_UnitData.h"

namespace plink {
namespace {

// At the home view the camera is 25 units from the middle of the island.
constexpr AudioSource::Range kCloseBy{3.0f, 14.0f};
// At 25 units the home view lies inside this range but beyond the 14 units of kCloseBy, so a blast
// is heard there and a unit is not.
constexpr AudioSource::Range kFarReaching{5.0f, 45.0f};
// A building at rest sounds every few seconds, and softly.
constexpr float kAtRestVolume = 0.6f;
// Chatter stays below the same voices as cues.
constexpr float kVoiceVolume = 0.5f;

// Indexed by UnitSoundSet, so the order must match the enum: Varn is 1 and gives varn_. A new set
// needs its prefix at the same position.
constexpr const char* kUnitSoundPrefixes[] = {"tiko_", "varn_", "kogg_", "tower_"};

AudioSource& AddSource(SceneObject& object, AudioSource::Range range, float volume = 1.0f) {
    auto& source = object.Add<AudioSource>();
    source.SetRange(range);
    source.SetVolume(volume);
    return source;
}

} // namespace

Audio_UnitData& AddUnitSounds(SceneObject& model, UnitSoundSet set) {
    auto& unit = model.Add<Audio_UnitData>();
    unit.m_AttackDeath_AudioSource = AddSource(model, kCloseBy);
    unit.m_AttackDeathVO_AudioSource = AddSource(model, kCloseBy, kVoiceVolume);
    unit.m_IdleMove_AudioSource = AddSource(model, kCloseBy);
    unit.m_IdleMoveVO_AudioSource = AddSource(model, kCloseBy, kVoiceVolume);

    const std::string prefix = kUnitSoundPrefixes[int(set)];
    unit.Move = AudioClip::List(prefix + "move_");
    // Both attacks share one list, as do the three kinds of voice below; a Varn draws on
    // varn_attack_ for either attack.
    unit.Attack = unit.SpecialAttack = AudioClip::List(prefix + "attack_");
    unit.IdleVO = unit.AttackVO = unit.SpecialAttackVO = AudioClip::List(prefix + "voice_");
    unit.Death = AudioClip::List(prefix + "death_");
    return unit;
}

Audio_BuildingData& AddBuildingSounds(SceneObject& model) {
    auto& building = model.Add<Audio_BuildingData>();
    building.m_CalmToAlert_AudioSource = AddSource(model, kCloseBy);
    building.m_CalmAlert_AudioSource = AddSource(model, kCloseBy, kAtRestVolume);
    building.m_AllVO_AudioSource = AddSource(model, kCloseBy, kVoiceVolume);

    building.CalmIdle = AudioClip::List("building_calm_");
    building.CalmToAlert = AudioClip::List("building_alarm_");
    building.AlertIdle = AudioClip::List("building_alert_");
    building.AlertToCalm = AudioClip::List("building_relief_");
    building.Hit = AudioClip::List("building_hit_");
    building.Complete = AudioClip::List("building_complete_");
    // The collapse and the voices are borrowed from the tower and from Tiko, so a change to those
    // sounds is heard on buildings too.
    building.Destruction = AudioClip::List("tower_death_");
    building.CalmVO = building.CalmToAlertVO = building.AlertToCalmVO = building.HitVO = AudioClip::List("tiko_voice_");
    building.DestructionVO = AudioClip::List("tiko_death_");
    model.Add<Audio_TriggerBuildingSounds>();
    return building;
}

void AddExplosionSound(SceneObject& effect) {
    AddSource(effect, kFarReaching);
    effect.Add<Audio_ExplosionTrigger>().audioClips = AudioClip::List("blast_");
}

} // namespace plink
