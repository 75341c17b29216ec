/*
 * Checks a category banner's count text and two components that place or size their widget from
 * the screen. The widgets are built straight on the test canvas, without the game's HUD.
 */
#include "hud/widgets/UI_BackButton.h"
#include "hud/widgets/UI_CategoryBanner.h"
#include "hud/widgets/UI_FitToScreenSize.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

using SmallWidgetsTest = WidgetTest;

TEST_F(SmallWidgetsTest, ABannerCountsOnlyWhenThereIsSomethingToHaveAndNeedsNoOptionalParts) {
    auto& banner = kit::AddButton<UI_CategoryBanner>({m_Canvas, "Banner"}, kit::ButtonColor::Blue);
    banner.m_ItemCount = UI_TextmeshWithUnderlay::On(*banner.Label());
    banner.SetItemCount("Huts", 0, 5);
    EXPECT_EQ(banner.Label()->GetText(), "Huts 0 / 5");
    // A total of zero empties the text, while zero owned out of five is still written.
    banner.SetItemCount("Huts", 0, 0);
    EXPECT_EQ(banner.Label()->GetText(), "");
    banner.SetClickableWithoutComingSoonText(false);
    EXPECT_FALSE(banner.IsInteractable() || banner.m_ItemCount->IsActiveSelf());
}

TEST_F(SmallWidgetsTest, TheSizerAndTheBackButtonFollowTheScreen) {
    m_Engine->SetScreenSize({1920.0f, 1080.0f});
    Widget& widget = kit::AddGroup({m_Canvas, "Widget", At::Center(10, 10)});
    widget.Owner().Add<UI_FitToScreenSize>();
    widget.Owner().Add<UI_BackButton>();
    // This object has no widget to size, so the component must be gone after the two frames and
    // its handle false.
    const Handle<UI_FitToScreenSize> withoutWidget = NewObject().Add<UI_FitToScreenSize>();
    RunFrames(2);
    // The expected height is 608 * 1.1 = 668.8.
    EXPECT_NEAR(widget.Size().y, 608.0f * 1.1f, 0.01f);
    EXPECT_NEAR(widget.AnchoredPosition().x, -240.0f, 0.01f);
    EXPECT_FALSE(withoutWidget);
}

} // namespace
} // namespace plink
