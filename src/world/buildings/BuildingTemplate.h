/*
 * Gathers the figures for one kind of building in a plain record: texts, costs, production,
 * storage, combat and troop spawning. The three tests at the top derive their answers from
 * m_BuildingFunction when called, so there are no stored flags to keep in step with it.
 */
#pragma once

#include "world/buildings/AttackType.h"
#include "world/buildings/BuildingMappingData.h"

#include <string>

namespace plink {

// A full design sheet for a kind of building. The game itself goes by the catalogue and by ItemModels.
struct BuildingTemplate {
    // Goes by the function and not by the production rates below: a TREE gives false even when its
    // rates are above zero.
    bool m_ProducesResources() const {
        return m_BuildingFunction == BuildingFunction::RESOURCE || m_BuildingFunction == BuildingFunction::PROD_TROOP;
    }
    bool m_StoresResources() const {
        return m_BuildingFunction == BuildingFunction::STORAGE_COINS ||
               m_BuildingFunction == BuildingFunction::STORAGE_FRUIT;
    }
    bool m_IsHeart() const {
        return m_BuildingFunction == BuildingFunction::PLAYER_HEART ||
               m_BuildingFunction == BuildingFunction::GUILD_HEART;
    }

    std::string m_ModelName, m_LoreName, m_BuildingDescription, m_BuildingIcon, m_BuildingPortrait, m_LevelData;
    int m_isAvailable = 0, m_SellPrice = 0;
    // The mapping data below has a function of its own, m_Function. Nothing here keeps the two
    // equal, and the tests above read this one, so filling in the mapping data alone leaves them
    // all false.
    BuildingFunction m_BuildingFunction = BuildingFunction::Unset;
    BuildingMappingData m_BuildingMappingData;
    int m_CurrentRarity = 0, m_MaxRarity = 0, m_MaxLevel = 0, m_TileSize = 0;

    int m_Cost_FLAM = 0, m_Cost_WINTA = 0, m_Cost_WATA = 0, m_Cost_SHADO = 0, m_Cost_ROK = 0;
    int m_Cost_ANYFRUIT = 0, m_Cost_COIN = 0, m_Cost_GEMS = 0;
    float m_ConstructionTimeSecs = 0.0f;

    float m_FLAMProductionRate = 0.0f, m_WINTAProductionRate = 0.0f, m_WATAProductionRate = 0.0f;
    float m_SHADOProductionRate = 0.0f, m_ROKProductionRate = 0.0f, m_COINProductionRate = 0.0f;
    float m_BuffProductionRate = 0.0f, m_PillageLimit = 0.0f;
    int m_MaxFLAMQuantity = 0, m_MaxWINTAQuantity = 0, m_MaxWATAQuantity = 0, m_MaxSHADOQuantity = 0;
    int m_MaxROKQuantity = 0, m_MaxCOINQuantity = 0, m_MaxBuffQuantity = 0, m_MaxTroopSlot = 0;

    TargetsHittable m_CanHit = TargetsHittable::GROUND;
    AttackType m_AttackType = AttackType::NONE;
    float m_AttackRange = 0.0f, m_AttackSpeed = 0.0f;
    int m_Health = 0, m_Defence = 0, m_AttackDamage = 0;

    float m_DeployFirstCooldown = 0.0f, m_DeployCooldown = 0.0f;
    bool m_SpawnTroops = false;
    float m_SpawnRange = 0.0f;
    int m_SpawnQuantity = 0;
    bool m_Buildable = false;
    std::string m_BuildingPassiveAbility;
};

} // namespace plink
