/*
 * Drives a list of twenty rows with fed drags, taps and wheel turns as well as direct calls, then
 * reads how far its content has moved. The fixture runs frames so that the rows are laid out
 * before a test begins, and it counts row clicks and scroll notices. A scroll of 0 shows the top
 * and 1500 the bottom, while the vertical position runs the other way, from 1 down to 0.
 */
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

// Twenty rows of 100 behind a view of 500, which leaves 1500 to scroll.
class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() {
        for (int i = 0; i < 20; ++i)
            kit::MakePressable(kit::AddCard({*m_View.m_Content, "Row", At::Top(100)})).OnClicked.Add(&m_View, [this] {
                ++m_Clicks;
            });
        RunFrames();
        m_View.OnScrolled.Add(&m_View, [this] { ++m_Notices; });
    }
    float Scrolled() const { return m_View.m_Content->AnchoredPosition().y; }
    SceneObject& Row(int index) const { return m_View.m_Content->Owner().Child(index); }

    ScrollView& m_View = kit::AddScrollList({m_Canvas, "List", At::BottomLeft(400, 500)}, 0);
    int m_Clicks = 0;
    int m_Notices = 0;
};

TEST_F(ScrollViewTest, ADragScrollsCoastsAndClicksNoRow) {
    Drag({200, 100}, {200, 280});
    const float released = Scrolled();
    EXPECT_GT(released, 140);
    RunSeconds(4);
    EXPECT_GT(Scrolled(), released + 100);
    EXPECT_EQ(m_Clicks, 0);

    m_Notices = 0;
    TapAt({200, 250});
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(m_Notices, 0) << "it has come to rest";
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondEitherEnd) {
    Drag({200, 450}, {200, 50});
    EXPECT_LT(Scrolled(), -20);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    m_View.SetVerticalPosition(0);
    // One row fewer leaves 1900 behind the view, so the end moves from 1500 to 1400 and the
    // content must follow it back.
    Row(0).SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 1400, 0.1f);
}

TEST_F(ScrollViewTest, TheNoticeComesOnceAndLater) {
    EXPECT_EQ(m_View.VerticalPosition(), 1);
    m_View.SetVerticalPosition(0.5f);
    m_View.SetVerticalPosition(0.2f);
    // Position 0.2 lies 0.8 of the way down, and 0.8 * 1500 = 1200.
    EXPECT_NEAR(Scrolled(), 1200, 0.1f);
    EXPECT_EQ(m_Notices, 0);
    RunFrames(3);
    EXPECT_EQ(m_Notices, 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
    InputFeed::MouseMove({200, 200});
    InputFeed::TurnWheel(-100);
    RunFrames();
    EXPECT_NEAR(Scrolled(), 1500, 0.1f);
}

TEST_F(ScrollViewTest, RevealsARowByTheShortestMove) {
    // Row 9 ends at 1000, so a scroll of 1000 - 500 = 500 just shows it. Row 7 is then already in
    // view and nothing moves, while row 1 starts at 100 and pulls the scroll back there.
    for (const auto& [row, scrolled] : {std::pair(2, 0), {9, 500}, {7, 500}, {1, 100}}) {
        ScrollIntoView(Row(row));
        EXPECT_NEAR(Scrolled(), scrolled, 0.1f) << row;
    }
}

TEST_F(ScrollViewTest, AStripScrollsSideways) {
    ScrollView& strip = kit::AddScrollStrip({m_Canvas, "Strip", At::TopLeft(300, 100)}, 0);
    Widget& page = kit::AddGroup({*strip.m_Content, "Page", At::Left(400)});
    Drag({280, 1870}, {20, 1870});
    RunSeconds(2);
    // The page is 100 wider than the strip, so at the far end its left edge lies at -100.
    EXPECT_THAT(page.ScreenRect(), IsRect(-100, 1820, 300, 1920));
    EXPECT_NEAR(strip.HorizontalPosition(), 1, 0.001f);
}

} // namespace
} // namespace plink
