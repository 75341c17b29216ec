#pragma once

#include "engine/scene/Component.h"
#include "foundation/numbers/PlinkNumber.h"

#include <deque>
#include <string>
#include <vector>

namespace plink {

class ActiveRudarGenerator;
class Animator;
class UserData;

// Prices and sells the HQ's levels, and keeps the HQ's share of the Rudar per tap in step with the level. The first
// levels come from a table; past it, prices follow the settings' segments and the rate grows by one a level and by a
// factor every so many levels.
class HQ_RuntimeData : public Component {
public:
    PlinkNumber GetUpgradeCost(int currentLevel, int levelsToUpgrade);
    // Needs more Rudar than the price, although the exact price is enough for UpgradeHQ.
    bool CanAffordNextUpgrade(bool useBuyMultiplier);
    // Buys one level or the buy multiplier's, or tells the player that the Rudar are short.
    void UpgradeHQ(bool useBuyMultiplier);

    // Past the table both use the bonus of the player's own level, and announce it when it has grown.
    PlinkNumber GetActiveVaziRate(int currentLevel);
    PlinkNumber GetIncreaseInVaziRate(int currentLevel, int levelsToUpgrade);

    // The table's resource name. A row is a level, the price of the next one and the Rudar per tap.
    std::string m_ReferenceData;
    Handle<ActiveRudarGenerator> m_HQVaziGenScript;
    Handle<Animator> m_HqLevelupAnimator; // has the trigger "LevelUp"; may be absent
    // Seconds after the last of a run of purchases at which OnHQLevelChanged is raised.
    float m_HQLevelMessageDelay = 0.2f;

private:
    struct Level {
        PlinkNumber purchaseCost;
        PlinkNumber activeRudarRate;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ReadTable();
    int TableSize() const { return static_cast<int>(m_Levels.size()); }
    void HandlePlayerData(UserData& data);
    void HandlePrestige();
    void HandleHQLevelChanged();
    void ApplyLevel(int level);
    void PresentLevelUp();
    void AnnounceLevel();
    int UpdateBonusCount();

    void CalculateCurrentLevelUpgradeCost();
    PlinkNumber CalculateUpgradeCost(int level) const;
    void MoveCacheTo(int level);
    void AppendUpgradeCost();
    void PopulateUpgradeCostArray(int timesThisFrame);

    std::vector<Level> m_Levels;
    // Entry i is the price of going up from m_CurrentCachedLevel + i.
    std::deque<PlinkNumber> m_UpgradeCosts;
    int m_CurrentCachedLevel = 0;
    int m_CachedMultiplierAmount = -1; // the bonus count last used; -1 before the first
    float m_Timer = 0.0f;
    bool m_HQLevelChanged = false; // the event is still to be raised
};

} // namespace plink
