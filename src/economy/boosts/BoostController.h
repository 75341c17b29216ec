#pragma once

#include "economy/boosts/BoostType.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace plink {

class BoostDataContainer;

// One kind of boost: its levels, its durations and what a run of it does. The ends of a run and of the recharge after
// it are stored as wall-clock times, so both go on while the game is closed. Its BoostDataContainer owns it.
class BoostController : public Object {
public:
    virtual BoostType GetBoostType() const = 0;
    // Begins a run, or with the override resumes the one that is stored.
    virtual void StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) = 0;
    // Counts a run or a recharge down by one frame.
    void UpdateBoost(BoostDataContainer& bDC);
    // Reads the levels from m_BoostUnlockData.
    void ParseBoostUnlockData();

    bool IsUnlocked() const;
    // Both are 0 at level 0 and stay at the last row past the table. The price is that of the next level.
    int GetBoostEffect(int boostLevel) const;
    int GetBoostGemCost(int boostLevel) const;
    int GetBoostMaxLevel() const { return static_cast<int>(m_BoostEffect.size()); }

    // Seconds by the wall clock; 0 or less when the time has passed.
    int GetStoredRunLeft() const;
    int GetStoredCooldownLeft() const;

    std::string m_BoostUnlockData; // one line a level: "1 (effect, price)"
    int m_ActiveDurationStartSeconds = 300;
    int m_CooldownDuration = 2700;
    int m_UnlockHQLevel = 150;

protected:
    // Takes up the level that the player has now, which may be newly bought, and gives its effect.
    int TakeCurrentEffect(BoostDataContainer& bDC) const;
    void StoreEndTimes(int runSeconds) const;
    void BeginRun(BoostDataContainer& bDC, bool isResumed);
    void ReportUse() const;

    // A frame of a run, after its time has been counted down; the run had that many of the frame's seconds.
    virtual void UpdateRun(BoostDataContainer& /*bDC*/, float /*runSeconds*/) {}

private:
    void EndRun(BoostDataContainer& bDC);

    std::vector<int> m_BoostEffect;
    std::vector<int> m_BoostGemsCost;
};

} // namespace plink
