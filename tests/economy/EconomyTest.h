#pragma once

#include "economy/Neighbours.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/GlobalEvents.h"
#include "support/PlatformTest.h"

namespace plink {

class BoostDataContainer;
class HQ_RuntimeData;
struct FacilityData;

using economy::Account;
using economy::Preferences;
using economy::Settings;

void PrintTo(const PlinkNumber& number, std::ostream* out);

inline RudarGenerationManager& Income() {
    return *RudarGenerationManager::Instance();
}
HQ_RuntimeData& HQ();
BoostDataContainer& Boost(BoostType type);
const FacilityData& Facility(int index);

// Both are free.
void ReachFacilityLevel(int index, int level);
void OwnBuildings(const std::string& techName, int count);
// What the balance gains meanwhile.
PlinkNumber Earned(const std::function<void()>& action);

// A new player in the game's rules alone: the real start-up, saves and economy with the shipped tables, but no island
// and no HUD, whose tutorial, popups and raids would disturb the sums.
class EconomyTest : public PlatformTest {
protected:
    EconomyTest() { StartRules(); }

    // Quits, lets that much time pass and starts again.
    void Restart(double secondsAway = 0.0);
    // Goes to the background for that long and returns, through the reload if there is one. No frame runs otherwise.
    void Away(double seconds);

    // Free, by way of the real purchase.
    static void ReachHQLevel(int level);

    // Counts the raises of an event from now on.
    template <class... Args>
    const int& Count(const GlobalEvent<Args...>& event) {
        int& count = m_Counts.emplace_back();
        event.Add(&m_Listener, [&count](Args...) { ++count; });
        return count;
    }

    Object m_Listener;

private:
    void StartRules();

    std::deque<int> m_Counts;
};

} // namespace plink
