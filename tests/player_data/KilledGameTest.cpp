#include "app/driver/Shown.h"
#include "engine/core/Random.h"
#include "foundation/GlobalEvents.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "support/Fork.h"
#include "support/GameTest.h"

#include <sys/mman.h>

#include <ctime>

namespace plink {
namespace {

namespace fs = std::filesystem;

// The taps that lead up to a purchase, and the button that makes it. Each begins where the one before it ends.
struct Purchase {
    const char* leadUp;
    const char* button;
};
constexpr std::array kPurchases{
    Purchase{"tap MenuArrow\n tap TabGemShop\n tap GemBuildings\n tap PLK_BUILD_TIKO_BOTTLE_01_BLUE/Buy", "Confirm"},
    Purchase{"tap TabBuildings\n tap BUILD_TIKO_BARRACKS_ALL_01_1STAR/Buy\n wait 1", "ConfirmBuilding"},
    Purchase{"wait 0.2\n tap Back\n wait 1\n tap TabTroops\n tap TROOP_TIKO_01_1STAR/Buy", "Confirm"},
    Purchase{"wait 3\n tap Back\n wait 1\n tap TabHQ", "HQRow/Buy"},
};

// The whole game, ended by SIGKILL.
class KilledGameTest : public GameTest {
protected:
    struct Books {
        std::string purse;
        int goods = 0;
    };

    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }
    static Books ReadBooks() {
        const UserData& player = Account().m_UserData;
        return {player.m_Rudar.GetValueString() + " Rudar, " + std::to_string(player.m_Gems) + " Gems",
                player.GetNumberOfBuildingsOwned() + player.GetNumberOfTroopsOwned() + player.m_Level};
    }

    static void KillThisProcessIn(double seconds) {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const auto nanoseconds = 1 + std::llround(seconds * 1e9);
        const itimerspec delay{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
            _exit(1);
    }

    // Starts the game and makes the purchases before that one. Gives the place of its button.
    Vec2 LeadUpTo(std::size_t purchase) {
        if (purchase == 0)
            Play("begin");
        else
            m_Driver.Touch(LeadUpTo(purchase - 1));
        Play(kPurchases[purchase].leadUp);
        return Shown::TouchPoint({kPurchases[purchase].button});
    }
};

// Every kill falls in or just after the two frames of the tap that buys, since at other times nothing is at stake.
class KilledPurchaseTest : public KilledGameTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(KilledPurchaseTest, IsWholeOrAbsentAndNeverLostOnceItsFrameHasEnded) {
    constexpr int kKills = 25;
    Play("online off\n skip-tutorial\n give hq 26\n give rudar 900000\n give gems 100\n quit");
    const fs::path data = m_Driver.Settings().dataFolder, kept = Folder() / "kept";
    fs::copy(data, kept, fs::copy_options::recursive);

    // An undisturbed run gives the books before and after, and how long the tap takes.
    const Vec2 button = LeadUpTo(GetParam());
    const Books before = ReadBooks();
    const std::clock_t start = std::clock();
    m_Driver.Touch(button);
    const double tapSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    const Books after = ReadBooks();
    ASSERT_NE(after.purse, before.purse);
    ASSERT_EQ(after.goods, before.goods + 1);

    void* shared = mmap(nullptr, sizeof(bool), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    volatile bool& hasFrameEnded = *static_cast<bool*>(shared);
    int paid = 0;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        const double delay = tapSeconds * Random::Range(0.0f, 2.0f);
        Play("quit");
        fs::remove_all(data);
        fs::copy(kept, data, fs::copy_options::recursive);
        hasFrameEnded = false;
        ASSERT_TRUE(WasKilled(Fork([&] {
            LeadUpTo(GetParam());
            KillThisProcessIn(delay);
            m_Driver.Touch(button);
            for (hasFrameEnded = true;;)
                m_Driver.RunFrames(1);
        })));

        Play("begin");
        const Books found = ReadBooks();
        if (hasFrameEnded || found.purse != before.purse) {
            EXPECT_EQ(found.purse, after.purse);
            EXPECT_EQ(found.goods, after.goods);
            ++paid;
        } else {
            EXPECT_EQ(found.goods, before.goods);
        }
    }
    munmap(shared, sizeof(bool));
    RecordProperty("paid", paid);
}

INSTANTIATE_TEST_SUITE_P(EveryPurchase, KilledPurchaseTest, testing::Range(std::size_t{0}, kPurchases.size()));

TEST_F(KilledGameTest, APrestigeNeverTakesTheTroopsWithoutGivingItsSparks) {
    Play("skip-tutorial\n give hq 400\n fill-troops 3\n quit");
    ASSERT_TRUE(WasKilled(Fork([&] {
        Play("begin");
        GlobalEvents::SendPrestigeEvent();
        // The end of the frame, short of its commit, which takes the prestige along whole.
        PlayerPreferenceInterface::Instance()->FlushQueuedWrites();
        raise(SIGKILL);
    })));
    Play("begin\n expect troops 3\n expect sparks 0\n expect hq_level 400");
}

} // namespace
} // namespace plink
