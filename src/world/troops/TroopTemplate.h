/*
 * Describes a fighting troop as plain data, with no methods: who it is, what it costs, how it is
 * produced and deployed, and how it moves and fights. The numbers start at zero and the enums at a
 * fixed value, so a sheet has defined values before anyone fills it.
 */
#pragma once

#include "engine/render/Picture.h"
#include "world/buildings/AttackType.h"
#include "world/tiles/TileDataRuntime.h"
#include "world/troops/TroopRace.h"

namespace plink {

// Declaring the class is enough here, because the sheet holds only a handle to it.
class TroopMappingData;

enum class MovementSpeed { NONE, VERYSLOW, SLOW, MEDIUM, FAST };
enum class AttackZone { SINGLE, RADIUS, CONE, CLEAVE, ADJACENT, MORTAR, CHAIN, MULTI };

// A designer's sheet for a fighting troop. The island's troops do not fight, and nothing in the game fills one.
struct TroopTemplate {
    Handle<TroopMappingData> m_TroopMappingData;
    std::string m_ModelName, m_ProducingBuildingName, m_LoreName, m_Description;
    TroopRace m_Race = TroopRace::Unset;
    Picture m_TroopIcon, m_TroopPortrait;

    int m_CurrentRarity = 0;
    int m_SellPrice = 0;
    int m_Cost_FLAM = 0, m_Cost_WINTA = 0, m_Cost_WATA = 0, m_Cost_SHADO = 0, m_Cost_ROK = 0;
    int m_Cost_COIN = 0, m_Cost_GEMS = 0;

    float m_TroopProductionRate = 0.0f;
    int m_MaxTroopQuantity = 0;
    int m_DeploymentCapSize = 0;
    float m_DeploymentCooldown = 0.0f;

    // A new sheet is a ground troop that hits ground targets, but with NONE for both its speed and
    // its attack type.
    MovementSpeed m_MovementSpeed = MovementSpeed::NONE;
    MovementType m_MovementType = MovementType::GROUND;
    float m_EnemyDetectionRange = 0.0f;
    AttackType m_AttackType = AttackType::NONE;
    float m_AttackSpeed = 0.0f, m_AttackRange = 0.0f;
    AttackZone m_AttackEffectZone = AttackZone::SINGLE;
    TargetsHittable m_CanHit = TargetsHittable::GROUND;
    int m_AttackPower = 0, m_DefensePower = 0, m_Health = 0;
    std::string m_TroopPassiveAbility, m_TroopActiveSkill, m_TargetType, m_PreferredEnemy;
};

} // namespace plink
