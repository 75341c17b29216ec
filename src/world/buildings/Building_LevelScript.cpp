/*
 * Copies a building's rarity and level between the component and a stored record that it shares,
 * and writes them as text. A change to the component reaches the record only when
 * PortDataToSerializable is called.
 */
#include "world/buildings/Building_LevelScript.h"

#include <fmt/format.h>

namespace plink {

void Building_LevelScript::Set(int currRarity, int maxRarity, int currLevel, int maxLevel, int /*districtId*/,
                               int scriptId) {
    m_uniqueId = scriptId;
    m_CurrentRarity = currRarity;
    m_MaxRarity = maxRarity;
    m_CurrentLevel = currLevel;
    m_MaxLevel = maxLevel;
}

// The record must not be null. Its values are read before the pointer is moved away. The id stays
// as it was, and the 0 for the district has no effect, as Set ignores it.
void Building_LevelScript::PortDataFromSerializable(std::shared_ptr<BuildingLevelSerializable> data,
                                                    Building_DataScript*) {
    Set(data->m_CurrentRarity, data->m_MaxRarity, data->m_CurrentLevel, data->m_MaxLevel, 0, m_uniqueId);
    m_Serializable = std::move(data);
}

// Does nothing until a record has been loaded. The record's experience fields are left as they
// are.
void Building_LevelScript::PortDataToSerializable() const {
    if (!m_Serializable)
        return;
    m_Serializable->m_ValidData = true;
    m_Serializable->m_CurrentRarity = m_CurrentRarity;
    m_Serializable->m_MaxRarity = m_MaxRarity;
    m_Serializable->m_CurrentLevel = m_CurrentLevel;
    m_Serializable->m_MaxLevel = m_MaxLevel;
}

std::string Building_LevelScript::OnSaveDistrictData() const {
    return fmt::format("Script_LevelScript {} {} {} {} ", m_CurrentRarity, m_MaxRarity, m_CurrentLevel, m_MaxLevel);
}

} // namespace plink
