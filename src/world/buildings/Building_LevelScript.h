#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Building_DataScript;

// A building's rarity and level in their stored form.
struct BuildingLevelSerializable {
    bool m_ValidData = false;
    int m_CurrentRarity = 0, m_MaxRarity = 0;
    int m_CurrentLevel = 0, m_MaxLevel = 0;
    int m_CurrentExp = 0, m_MaxExp = 0;
};

// A building's rarity and level.
class Building_LevelScript : public Component {
public:
    void Set(int currRarity, int maxRarity, int currLevel, int maxLevel, int districtId, int scriptId);
    // Keeps the record, for PortDataToSerializable to write back to.
    void PortDataFromSerializable(std::shared_ptr<BuildingLevelSerializable> data, Building_DataScript* dataScript);
    void PortDataToSerializable() const;
    // "Script_LevelScript 1 3 2 10 ".
    std::string OnSaveDistrictData() const;

    int m_uniqueId = 0;
    int m_CurrentRarity = 0, m_MaxRarity = 0;
    int m_CurrentLevel = 0, m_MaxLevel = 0;
    std::shared_ptr<BuildingLevelSerializable> m_Serializable;
};

} // namespace plink
