/*
 * Puts the loading line and the loading bar on a bare canvas and drives them through GlobalEvents.
 * Texts and progress are checked straight after the event with no frame between, so the components
 * must answer within the event itself.
 */
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "hud/loading/UI_LoadingBar.h"
#include "hud/loading/UI_LoadingText.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

using LoadingScreenTest = WidgetTest;

TEST_F(LoadingScreenTest, TheLineBlinksEveryTwoThirdsOfASecondAndTellsWhatTheAccountChecksAreDoing) {
    Text& line = kit::AddLabel({m_Canvas, "Status"}, kit::kOverIsland);
    line.Owner().Add<UI_LoadingText>().m_LoadingTextComponent = line;
    // The first frame runs before the start time is taken, because the blink counts from there.
    RunFrames(1);
    const double start = Time::SinceStart();

    // Since the line's first frame: fully shown near a sixth of a second, gone for the second half of each blink.
    struct Moment {
        double seconds;
        float lowest, highest;
    };
    // One blink lasts 0.628 seconds. 0.157 is a quarter of it, 0.36 and 0.58 lie past its half at
    // 0.314, and 0.785 is the quarter of the next blink. The moments must ascend, as the wait only
    // runs forward.
    for (const Moment moment :
         {Moment{0.157, 0.9f, 1.0f}, {0.36, 0.0f, 0.0f}, {0.58, 0.0f, 0.0f}, {0.157 + 0.628, 0.9f, 1.0f}}) {
        RunUntil([&] { return Time::SinceStart() - start >= moment.seconds; });
        EXPECT_GE(line.GetColor().a, moment.lowest) << moment.seconds;
        EXPECT_LE(line.GetColor().a, moment.highest) << moment.seconds;
    }

    GlobalEvents::SendRecoveryProcessEvent(1, 15);
    EXPECT_EQ(line.GetText(), "Recovery in progress ... 1 / 15");
    GlobalEvents::SendChangeLoadingTextEvent("Checking your account");
    EXPECT_EQ(line.GetText(), "Checking your account");
}

TEST_F(LoadingScreenTest, TheBarFollowsTheLoad) {
    const kit::ProgressBar bar = kit::AddProgressBar({m_Canvas, "Bar", At::Center(720, 56)});
    bar.track.Owner().Add<UI_LoadingBar>();
    RunFrames(1);
    for (const float progress : {0.4f, 0.9f}) {
        GlobalEvents::SendLoadingProgressUpdated(progress);
        EXPECT_FLOAT_EQ(bar.slider.Value(), progress);
    }
}

} // namespace
} // namespace plink
