/*
 * Searches, aims and fires, frame by frame, while the raid's state is RARE_EVENT_STARTED. Without
 * a target the tower searches at intervals. With one it aims until the ship is out of range, and
 * then searches again at once. Shoot takes nothing off the ship itself: it hands the target and
 * the damage to a projectile.
 */
#include "world/raids/TowerShootingScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/templates/TemplateDataManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundInterface.h"
#include "world/raids/ProjectileScript.h"
#include "world/raids/RareEventManager.h"
#include "world/raids/RareSpawnScript.h"

namespace plink {

namespace {

struct Weapon {
    void (SoundMusicManager::*cue)();
    ObjectTemplate TemplateDataManager::*projectile;
    // How far toward the target the shot begins.
    float reach;
};

// By TowerType.
constexpr Weapon kWeapons[] = {
    {&SoundMusicManager::PlayHighCannonBlast, &TemplateDataManager::m_FXPirateCannonFire, 1.0f},
    {&SoundMusicManager::PlayZap, &TemplateDataManager::m_LightningChain, 1.0f},
    {&SoundMusicManager::PlaySonar, &TemplateDataManager::m_LightningChain, 0.0f},
};

} // namespace

void TowerShootingScript::OnFrame() {
    if (!RareEventManager::HasInstance() ||
        RareEventManager::Instance()->GetRareEventState() != RareEventState::RARE_EVENT_STARTED)
        return;
    const Global_GameSettings& settings = *Global_GameSettings::Instance();
    if (!m_Target) {
        // A search measures the distance to one ship after another, so an idle tower does it once
        // an interval and not on each frame.
        if ((m_RangeCheckTimer += Time::Delta()) >= settings.m_CheckInterval) {
            CheckIfInRange();
            m_RangeCheckTimer = 0.0f;
        }
    } else if (DistanceTo(*m_Target) > settings.m_TowerRange) {
        // The lost ship cannot be chosen again here, as the search wants a distance below the
        // range. The result is another ship or no target.
        CheckIfInRange();
    } else {
        // Once the target is gone, the next timed search therefore waits a full interval.
        m_RangeCheckTimer = 0.0f;
        Aim();
    }
}

void TowerShootingScript::CheckIfInRange() {
    const auto& ships = RareEventManager::Instance()->m_PiratesList;
    const auto ship = std::ranges::find_if(ships, [this](const Handle<RareSpawnScript>& candidate) {
        return DistanceTo(*candidate) < Global_GameSettings::Instance()->m_TowerRange;
    });
    m_Target = ship == ships.end() ? nullptr : *ship;
}

void TowerShootingScript::Aim() {
    if (m_TowerTop) {
        const Vec3 way = m_Target->Owner().Position() - Owner().Position();
        const Vec3 own = Owner().Euler();
        // The x comes before the z, so that zero degrees faces along z: a ship at x = 3, z = 0
        // gives 90. The ship's height plays no part, and the tilt stays that of the tower.
        m_TowerTop->SetEuler({own.x, std::atan2(way.x, way.z) * kRadiansToDegrees, own.z});
    }
    if ((m_Timer += Time::Delta()) >= m_TimeToNextFire) {
        Shoot();
        // What the frame overshot is dropped, so even a very long frame fires one shot.
        m_Timer = 0.0f;
    }
}

void TowerShootingScript::Shoot() {
    if (!m_Target)
        return;
    const Weapon& weapon = kWeapons[int(m_TowerType)];
    const Vec3 target = m_Target->Owner().Position();
    // A reach of 1 starts the shot one unit from the tower's position, and a reach of 0 right at
    // it.
    const Vec3 start = Owner().Position() + Normalized(target - Owner().Position()) * weapon.reach;
    SoundInterface::Forward(weapon.cue);
    if (auto* animator = m_TowerTop ? m_TowerTop->Get<Animator>() : nullptr)
        animator->SetTrigger("Fire");
    if (SceneObject* shot = SpawnEffect(TemplateDataManager::Instance()->*weapon.projectile, start)) {
        auto& projectile = *shot->Get<ProjectileScript>();
        projectile.m_TargetPosition = target;
        projectile.m_PirateData = m_Target;
        projectile.m_Damage = m_Damage;
    }
}

float TowerShootingScript::DistanceTo(const RareSpawnScript& ship) const {
    return glm::distance(Owner().Position(), ship.Owner().Position());
}

} // namespace plink
