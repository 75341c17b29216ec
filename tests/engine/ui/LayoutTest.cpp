/*
 * Checks where widgets land for given anchors, insets, columns, rows, grids and text, with y
 * counted up from the bottom and rectangles written as left, bottom, right, top. Apart from a
 * single RunFrames no test here waits for a frame: after a change of tree, size or text, the right
 * rectangle has to be there as soon as it is asked for.
 */
#include "support/WidgetTest.h"

namespace plink {
namespace {

using namespace kit;
using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheScreensShapeAndScale) {
    Widget& corner = AddGroup({m_Canvas, "Corner", At::TopRight(100, 60).Inset(32)});
    Widget& band = AddGroup({m_Canvas, "Band", At::Bottom(120).Inset(40, 0, 20, 10)});
    EXPECT_THAT(corner.ScreenRect(), IsRect(948, 1828, 1048, 1888));
    EXPECT_THAT(band.ScreenRect(), IsRect(40, 10, 1060, 130));

    m_Engine->SetScreenSize({540, 720});
    // Half the width halves the scale: the canvas stays 1080 wide and becomes 1440 high, and the
    // corner's left edge is (1080 - 32 - 100) / 2 = 474.
    EXPECT_THAT(corner.ScreenRect(), IsRect(474, 674, 524, 704));
    EXPECT_EQ(m_Canvas.Size(), Vec2(1080, 1440));
    EXPECT_EQ(Vec2(corner.Owner().Position()), Vec2(524, 704));
}

TEST_F(LayoutTest, APositionGivenToTheObjectSurvivesResizingAndANewParent) {
    Widget& content = AddGroup({m_Canvas, "Content", At::Top(500)});
    SceneObject& row = Instantiate(
        "Row", [](SceneObject& root) { AddGroup(Spot::On(root, At::Top(100))); }, &content.Owner());
    // The row's top hangs 305 below its parent's top: at 1920 - 305 = 1615 however tall the
    // content grows, and at 800 - 305 = 495 in the new parent.
    row.SetLocalPosition({0, -305, 0});
    content.SetHeight(4000);
    RunFrames();
    EXPECT_THAT(row.GetWidget()->ScreenRect(), IsRect(0, 1515, 1080, 1615));

    row.SetParent(&AddGroup({m_Canvas, "Other", At::BottomLeft(400, 800)}).Owner());
    EXPECT_THAT(row.GetWidget()->ScreenRect(), IsRect(0, 395, 400, 495));
}

TEST_F(LayoutTest, AnOffsetMovesOneEdgeOnly) {
    Widget& view = AddGroup({m_Canvas, "View", At::Fill().Inset(10, 20, 30, 40)});
    EXPECT_EQ(view.OffsetMax(), Vec2(-30, -20));
    // Moves the right edge to 1080 and the top to 1920 - 352 = 1568; the left and bottom insets of
    // 10 and 40 stay.
    view.SetOffsetMax({0, -352});
    EXPECT_THAT(view.ScreenRect(), IsRect(10, 40, 1080, 1568));
}

TEST_F(LayoutTest, AColumnFollowsItsChildrenAtOnce) {
    Widget& column = AddGroup({m_Canvas, "Column", At::BottomLeft(400, kFit)}, Layout::Column(10).Padded(20));
    Widget& first = AddGroup({column, "First", At::Top(100)});
    Widget& second = AddGroup({column, "Second", At::Center(60, 50)});
    Widget& third = AddGroup({column, "Third", At::Top(30)});
    AddGroup({column, "Floating", At::Top(999).Floating()});
    // Heights of 100 + 50 + 30, two gaps of 10 and 20 of padding at both ends make 240; the
    // floating child adds nothing.
    EXPECT_THAT(column.ScreenRect(), IsRect(0, 0, 400, 240));
    EXPECT_THAT(second.ScreenRect(), IsRect(170, 60, 230, 110));

    third.Owner().SetAsFirstSibling();
    EXPECT_THAT(third.ScreenRect(), IsRect(20, 190, 380, 220));
    first.Owner().SetActive(false);
    EXPECT_EQ(column.Size().y, 130);
    second.Owner().Destroy();
    EXPECT_EQ(column.Size().y, 70);

    column.Owner().SetActive(false);
    first.Owner().SetActive(true);
    EXPECT_EQ(column.Size().y, 180) << "a hidden widget is right too when it is asked";
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndNarrowsTextWhenItIsFull) {
    Widget& row = AddRow({m_Canvas, "Row", At::BottomLeft(520, 100)}, 10);
    AddGroup({row, "Icon", At::Left(100)});
    Widget& left = AddGroup({row, "Left"});
    Widget& right = AddGroup({row, "Right"});
    // What is left is 520 - 100 - 2 * 10 = 400, shared as 200 each.
    EXPECT_THAT(left.ScreenRect(), IsRect(110, 0, 310, 100));
    EXPECT_THAT(right.ScreenRect(), IsRect(320, 0, 520, 100));

    const PriceTag tag = AddPriceTag({m_Canvas, "Tag", At::BottomLeft(300, 80)}, kGemIcon, "5");
    EXPECT_NEAR(tag.icon.ScreenRect().min.x, 300 - tag.amount.ScreenRect().max.x, 0.1f);
    tag.amount.SetText("123,456,789.00");
    EXPECT_NEAR(tag.amount.ScreenRect().max.x, 300, 0.1f);
    EXPECT_FALSE(tag.amount.Overflows());
}

TEST_F(LayoutTest, AGridTakesAsManyColumnsAsFit) {
    Widget& grid = AddGroup({m_Canvas, "Grid", At::BottomLeft(360, kFit)}, Layout::Grid({100, 50}, 10));
    for (int i = 0; i < 4; ++i)
        AddGroup({grid, "Cell"});
    // Three columns take 320 of the 360, and a fourth would need 430. The spare 40 is split
    // between the sides, so the third cell starts at 20 + 2 * 110 = 240.
    EXPECT_THAT(grid.Owner().Child(2).GetWidget()->ScreenRect(), IsRect(240, 60, 340, 110));
    EXPECT_THAT(grid.Owner().Child(3).GetWidget()->ScreenRect(), IsRect(20, 0, 120, 50));
}

TEST_F(LayoutTest, ADialogGrowsWithItsText) {
    const auto panel = AddPanel(m_Canvas.Owner().AddChild("Popup"));
    Text& message = AddLabel({panel.body, "Message", At::Top(kFit)}, kBody, "One");
    const float oneLine = panel.frame.Size().y;
    message.SetText("One\nTwo\nThree");
    // Two of three equal lines are new, hence two thirds of the new height.
    EXPECT_NEAR(panel.frame.Size().y - oneLine, message.Size().y * 2 / 3, 0.1f);
    EXPECT_GT(message.Size().y, 3 * kBody.size);
    EXPECT_FALSE(message.Overflows());
}

} // namespace
} // namespace plink
