#pragma once

#include "app/driver/Driver.h"

#include <functional>
#include <iosfwd>

namespace plink {

// A keen player who pays nothing and watches no advertisement. It taps four times a second, buys whatever pays for
// itself soonest, starts every boost, fights the pirates, collects its rewards and spends the Gems. Levels of the HQ
// and the facilities are bought from their managers and cost no time; all else takes it through the screens.
class PacingBot {
public:
    // Writes a line on its progress to the diary every ten minutes.
    PacingBot(Driver& driver, std::ostream& diary) : m_Driver(driver), m_Diary(diary) {}

    void PlayTutorial();
    // Stops early on reaching the HQ level that allows a prestige.
    void PlayUntil(double minute);
    bool CanPrestige() const;
    void Prestige();

    // Since the game was first started.
    double Minutes() const;
    // In seconds, since the tutorial: the longest that nothing was within its means, and that it bought nothing.
    double LongestWithNothingAffordable() const { return m_NothingAffordable.longest; }
    double LongestWithoutPurchase() const { return m_NoPurchase.longest; }

private:
    // Something for Rudar. The gain is in Rudar a second.
    struct Offer {
        double cost;
        double gain;
        std::function<void()> buy;
    };
    struct Drought {
        double since = 0.0;
        double longest = 0.0;

        void Update(bool ends);
    };

    void Do(std::string_view command);
    bool TryTap(const std::string& target);
    void TapForASecond();
    void ReturnToIsland();
    void OpenTab(const std::string& tab);

    std::vector<Offer> ListOffers();
    bool BuyBestOffer();
    void BuyTroop();
    void BuyBuilding();
    void StartBoosts();
    void CollectRewards();
    void SpendGems();
    void WriteDiary();

    Driver& m_Driver;
    std::ostream& m_Diary;
    Drought m_NothingAffordable;
    Drought m_NoPurchase;
    double m_NextCollection = 0.0; // both in minutes
    double m_NextDiaryLine = 0.0;
};

} // namespace plink
