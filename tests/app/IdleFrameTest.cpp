#include "app/Allocations.h"
#include "support/GameTest.h"

#include "engine/render/DrawList.h"
#include "hud/PlayerUIManager.h"
#include "player_data/account/UserAccountManager.h"

namespace plink {
namespace {

class IdleFrameTest : public GameTest {
protected:
    // A frame steps the game and lists what it shows, as the game's window does.
    std::int64_t AllocationsOfAFrame() {
        const std::int64_t before = Allocations::Count();
        RunFrames();
        FillDrawList(m_Drawn);
        return Allocations::Count() - before;
    }

    DrawList m_Drawn;
};

// A new player's island, left alone, once the lists that frames reuse have grown to their size: a frame that pays
// nothing allocates nothing, with nothing showing over the island and after a message has come and gone.
TEST_F(IdleFrameTest, AFrameThatPaysNothingAllocatesNothing) {
    constexpr int kFrames = 600;
    Play("skip-tutorial");
    const auto expectNone = [&](std::string_view when) {
        int measured = 0;
        std::int64_t allocations = 0, allocatingFrames = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const PlinkNumber rudar = UserAccountManager::Instance()->GetRudar();
            const std::int64_t made = AllocationsOfAFrame();
            if (UserAccountManager::Instance()->GetRudar() != rudar)
                continue;
            ++measured;
            allocations += made;
            allocatingFrames += made > 0 ? 1 : 0;
        }
        EXPECT_GT(measured, kFrames / 2) << when << ": the island earns by itself";
        EXPECT_EQ(allocations, 0) << when << ": in " << allocatingFrames << " of " << measured << " frames";
    };
    for (int frame = 0; frame < 60 * 30; ++frame)
        AllocationsOfAFrame();
    expectNone("the idle island");

    Play("tap Settings\n wait 1\n back\n wait 1");
    PlayerUIManager::Instance()->AddErrorMessage("Task completed!", false);
    Play("wait 5");
    expectNone("after a panel and a message");
}

} // namespace
} // namespace plink
