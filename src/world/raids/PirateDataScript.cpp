/*
 * Compares the current HQ level with one band: 3 to 5 takes 5, and 3 to -1 takes 50.
 */
#include "world/raids/PirateDataScript.h"

#include "player_data/account/UserAccountManager.h"

namespace plink {

bool PirateDataScript::IsSuitableData() const {
    const int level = UserAccountManager::Instance()->GetHQLevel();
    return level >= m_HQMinimumLevel && (m_HQMaximumLevel < 0 || level <= m_HQMaximumLevel);
}

} // namespace plink
