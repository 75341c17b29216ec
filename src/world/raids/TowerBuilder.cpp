/*
 * Turns a tower's item data into a working weapon. The item's fires text gives the TowerType,
 * which is the index into the firepower table, and its level scales the damage. The scripts for
 * shooting, parts and death go on the model itself. The animator goes on the joint that turns,
 * where the shooting script looks for it.
 */
#include "world/raids/TowerBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/models/ItemModels.h"
#include "presentation/sound/ModelSounds.h"
#include "world/raids/BUILD_DEFTOWER_01.h"
#include "world/raids/RaidEffects.h"
#include "world/raids/TowerComponent.h"
#include "world/raids/TowerShootingScript.h"
#include "world/troops/DeathAndDamage_UnitData.h"

namespace plink {

namespace {

struct Firepower {
    float secondsPerShot;
    float damagePerStar;
};

// By TowerType. They come to about the same: a third of a tap a second for each star.
constexpr Firepower kFirepower[] = {{3.0f, 1.0f}, {1.5f, 0.5f}, {4.5f, 1.5f}};

void AnimateTop(SceneObject& top, DeathAndDamage_UnitData& death) {
    top.Add<BUILD_DEFTOWER_01>();
    auto& animator = top.Add<Animator>();
    animator.AddState("Idle", AnimationClip::Load("tower_idle"));
    animator.AddState("Fire", AnimationClip::Load("tower_fire"));
    animator.AddState("Death", AnimationClip::Load("tower_die"));
    // Allowed from any state, so that a tower can also die in the middle of a shot.
    animator.AddTransition(Animator::kAnyState, "Death").OnTrigger("Die");
    animator.AddTransition("Idle", "Fire").OnTrigger("Fire");
    animator.AddTransition("Fire", "Idle").AtEnd();
    animator.On("KillUnit", {&death, &DeathAndDamage_UnitData::TriggerDeathFXAndHideVisual});
    if (SceneObject* muzzle = top.FindBelow("muzzle"))
        animator.On("Flash", {muzzle, [muzzle] { SpawnEffect(RaidEffects::MuzzleFlash(), muzzle->Position()); }});
}

} // namespace

void AddTowerWeapon(SceneObject& model, std::string_view techName) {
    const ItemModel* item = ItemModels::Find(techName);
    // The text is put in upper case to match the enum's names, so "zap" finds ZAP. An unknown id
    // or weapon leaves the model as it was.
    const std::optional<TowerType> type = item ? ParseEnum<TowerType>(Strings::ToUpper(item->fires)) : std::nullopt;
    if (!type)
        return;
    // May be null. The tower then still shoots, but does not turn or play animations.
    SceneObject* top = model.FindBelow("top");

    auto& weapon = model.Add<TowerShootingScript>();
    weapon.m_TowerTop = top;
    weapon.m_TowerType = *type;
    weapon.m_TimeToNextFire = kFirepower[int(*type)].secondsPerShot;
    // A ZAP tower of level 3 does 0.5 * 3 = 1.5 taps every 1.5 seconds, which is one tap a second.
    weapon.m_Damage = kFirepower[int(*type)].damagePerStar * float(item->variant.level);

    auto& parts = model.Add<TowerComponent>();
    parts.m_Top = top;
    parts.m_Base = model;

    auto& death = model.Add<DeathAndDamage_UnitData>();
    death.m_FeedbackType = DeathFeedback::HIDE_VISUAL_PLAY_FX_SOUND_AND_DESPAWN;
    death.m_DeathFX = RaidEffects::Collapse();
    AddUnitSounds(model, UnitSoundSet::Tower);
    if (top)
        AnimateTop(*top, death);
}

} // namespace plink
