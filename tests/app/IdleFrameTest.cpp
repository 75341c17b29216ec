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

    // The driver draws only for a screenshot, so frames that draw are run here.
    void Idle(double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrameSeconds); ++frame)
            AllocationsOfAFrame();
    }

    DrawList m_Drawn;
};

// A new player's island, left alone, once the lists that frames reuse have grown to their size: a frame that pays
// nothing allocates nothing, with nothing showing over the island, while a message floats over it, and after a panel
// and the message have come and gone.
TEST_F(IdleFrameTest, AFrameThatPaysNothingAllocatesNothing) {
    Play("skip-tutorial");
    const auto expectNone = [&](std::string_view when, int frames) {
        int measured = 0;
        std::int64_t allocations = 0, allocatingFrames = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const PlinkNumber rudar = UserAccountManager::Instance()->GetRudar();
            const std::int64_t made = AllocationsOfAFrame();
            if (UserAccountManager::Instance()->GetRudar() != rudar)
                continue;
            ++measured;
            allocations += made;
            allocatingFrames += made > 0 ? 1 : 0;
        }
        EXPECT_GT(measured, frames / 2) << when << ": the island earns by itself";
        EXPECT_EQ(allocations, 0) << when << ": in " << allocatingFrames << " of " << measured << " frames";
    };
    Idle(60.0);
    expectNone("the idle island", 600);

    // Once it has popped in and been drawn.
    PlayerUIManager::Instance()->AddErrorMessage("Task completed!", false);
    Idle(1.0);
    expectNone("a message showing", 30);

    Play("tap Settings");
    Idle(1.0);
    Play("back");
    Idle(4.0);
    expectNone("after a panel and a message", 600);
}

} // namespace
} // namespace plink
