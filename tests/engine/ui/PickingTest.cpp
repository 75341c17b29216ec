/*
 * Asks which widget a touch would hit and which widgets are visible, while widgets are turned,
 * clipped, hidden, ordered across canvases or placed in the world. NameAt turns a miss into an
 * empty string, so that it compares like a name. ListVisibleWidgets goes from back to front and
 * includes the canvases themselves, which matters wherever a test indexes, counts or filters it.
 * The last fixture adds areas of the screen that labels in the world have to keep clear of.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Inspection.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

using namespace kit;

class PickingTest : public WidgetTest {
protected:
    static constexpr Vec2 kMiddle{540, 960};

    static std::string NameAt(Vec2 position = kMiddle) {
        const SceneObject* object = HitTestWidgets(position);
        return object ? object->Name() : "";
    }
};

TEST_F(PickingTest, TheTopmostWidgetThatTakesTouchesIsHit) {
    Image& under = AddCard({m_Canvas, "Under"});
    Image& over = AddCard({m_Canvas, "Over", At::Center(200, 200)});
    // Lies on top of both cards, but an icon takes no touches, so they pass through to what is
    // under it.
    AddIcon({m_Canvas, "Decoration"}, kGemIcon);
    EXPECT_EQ(NameAt(), "Over");
    EXPECT_EQ(NameAt(kMiddle + Vec2(120, 0)), "Under");

    // Turned by 45 degrees, the square reaches 100 * 1.41 = 141 along x, so the point at 120 is
    // now inside. The point at 90, 90 lies 127 from the centre, beyond the side that is 100 away.
    over.Owner().SetLocalEuler({0, 0, 45});
    EXPECT_EQ(NameAt(kMiddle + Vec2(120, 0)), "Over");
    EXPECT_EQ(NameAt(kMiddle + Vec2(90, 90)), "Under");
    over.Owner().SetLocalScale(0.0f);
    EXPECT_EQ(NameAt(), "Under");

    m_Canvas.SetIgnoresTouches(true);
    EXPECT_EQ(NameAt(), "");
    m_Canvas.SetIgnoresTouches(false);
    under.Owner().Destroy();
    EXPECT_EQ(NameAt(), "");
}

TEST_F(PickingTest, ClippedPartsAreNeitherHitNorListed) {
    Widget& window = AddGroup({m_Canvas, "Window", At::BottomLeft(200, 200)});
    window.SetClipsChildren(true);
    AddBlankButton({window, "Half", At::BottomLeft(200, 100).Moved(100, 0)}, ButtonColor::Blue);
    AddLabel({window, "Outside", At::BottomLeft(200, 100).Moved(0, 300)}, kBody, "<color=red>gone</color>");
    EXPECT_EQ(NameAt({150, 50}), "Half");
    EXPECT_EQ(NameAt({250, 50}), "");

    // Index 2 comes after the canvas and the window. The button runs from 100 to 300 and the
    // window cuts it off at 200.
    const auto half = ListVisibleWidgets().at(2);
    EXPECT_THAT(half.rect, IsRect(100, 0, 200, 100));
    EXPECT_TRUE(half.pressable);
    EXPECT_EQ(ListVisibleWidgets().back().text, "");
    EXPECT_EQ(ListVisibleWidgets(OutOfView::Include).back().text, "gone");
}

TEST_F(PickingTest, CanvasesAreOrderedAndSwitchedOff) {
    Canvas& nested = AddCanvas(m_Canvas.Owner(), "Nested", 5);
    AddCard({nested, "High"});
    AddCard({m_Canvas, "Later"});
    AddCard({AddCanvas(Scenes::ActiveRoot(), "Second", -1), "Low"});
    EXPECT_EQ(NameAt(), "High");
    nested.SetEnabled(false);
    EXPECT_EQ(NameAt(), "Later");
    nested.SetEnabled(true);
    // The nested canvas is on by its own setting but goes off with its parent, which leaves the
    // canvas ordered -1.
    m_Canvas.SetEnabled(false);
    EXPECT_EQ(NameAt(), "Low");

    // The overlay root lies over the scene whatever the order: -9 here still beats -1 there.
    AddCard({AddCanvas(Scenes::OverlayRoot(), "Overlay", -9), "Advert", At::Center(50, 50)});
    EXPECT_EQ(NameAt(), "Advert");
    m_Engine->Cover();
    EXPECT_EQ(NameAt({10, 10}), "") << "the covered game takes no touches";
}

// Effects that fly behind the labels in the world, such as the amounts that rise over them.
TEST_F(PickingTest, ACanvasBeneathTheWorldsLabelsDrawsBeforeThemAndGoesWithItsParent) {
    NewObject("Camera").Add<Camera>();
    SceneObject& anchor = NewObject();
    anchor.SetPosition({0, 0, 10});
    AddWorldLabel(anchor, "Label", 1.0f, "+25");
    AddCard({m_Canvas, "OnScreen"});
    Canvas& beneath = Spot(m_Canvas, "Beneath").Add<Canvas>();
    beneath.SetBeneathWorldLabels();
    AddCard({beneath, "Coins"});
    const auto drawn = [] {
        std::vector<std::string> names;
        for (const VisibleWidget& widget : ListVisibleWidgets())
            if (!widget.object->Get<Canvas>())
                names.push_back(widget.object->Name());
        return names;
    };
    EXPECT_THAT(drawn(), testing::ElementsAre("Coins", "Label", "OnScreen"));
    // The canvas beneath the labels is drawn apart from this one but is still its child, so the
    // coins go with it.
    m_Canvas.Owner().SetActive(false);
    EXPECT_THAT(drawn(), testing::ElementsAre("Label"));
}

// As for a picture of the world alone. The labels are still placed, so they come back where they then are.
TEST_F(PickingTest, ACameraThatShowsNoLabelsInTheWorldNeitherDrawsNorHitsThem) {
    Camera& camera = NewObject("Camera").Add<Camera>();
    SceneObject& anchor = NewObject();
    anchor.SetPosition({0, 0, 10});
    Text& label = AddWorldLabel(anchor, "Label", 1.0f, "+25");
    label.SetTakesTouches(true);
    const Vec2 middle = label.ScreenRect().Center();
    const auto listsLabel = [] {
        return std::ranges::any_of(ListVisibleWidgets(),
                                   [](const VisibleWidget& widget) { return widget.object->Name() == "Label"; });
    };
    // Both have to hold first, or their opposites after the switch would prove nothing.
    ASSERT_EQ(NameAt(middle), "Label");
    ASSERT_TRUE(listsLabel());

    camera.m_ShowsLabelsInWorld = false;
    EXPECT_EQ(NameAt(middle), "");
    EXPECT_FALSE(listsLabel());
    anchor.SetPosition({0, 1, 10});
    EXPECT_GT(label.ScreenRect().Center().y, middle.y);

    camera.m_ShowsLabelsInWorld = true;
    EXPECT_EQ(NameAt(label.ScreenRect().Center()), "Label");
    EXPECT_TRUE(listsLabel());
}

TEST_F(PickingTest, ALabelInTheWorldFacesTheCameraAndShrinksWithDistance) {
    NewObject("Camera").Add<Camera>();
    SceneObject& anchor = NewObject();
    // A label that turned with the anchor would be squeezed to cos 80 = 0.17 of its width, which
    // comparing width with height below would show.
    anchor.SetEuler({0, 80, 0});
    anchor.SetPosition({1, 2, 10});
    Text& label = AddWorldLabel(anchor, "Amount", 1.0f, "+25");
    const Rect near = label.ScreenRect();
    EXPECT_NEAR(glm::distance(near.Center(), Vec2(Camera::Main()->WorldToScreenPoint({1, 2, 10}))), 0, 0.1f);
    EXPECT_GT(near.Size().x, near.Size().y);

    anchor.SetPosition({1, 2, 20});
    EXPECT_NEAR(label.ScreenRect().Size().x, near.Size().x / 2, 0.1f);
    anchor.SetPosition({1, 2, -20});
    // Behind the camera the label is dropped, and the screen's own canvas alone remains.
    EXPECT_THAT(ListVisibleWidgets(), testing::SizeIs(1));
}

// What a game shows over its world, such as its HUD, and a label in the world that must keep out from under it.
class LabelsUnderAreasTest : public PickingTest {
protected:
    // Static, so that the function given to Canvas can read it without capturing anything. A test
    // only assigns new areas and asks again. It outlives each test, hence the clearing in SetUp.
    static inline std::vector<Rect> s_Over;

    void SetUp() override {
        s_Over.clear();
        Canvas::KeepLabelsInWorldClearOf(
            [](std::vector<Rect>& areas) { areas.insert(areas.end(), s_Over.begin(), s_Over.end()); });
        NewObject("Camera").Add<Camera>();
        SceneObject& anchor = NewObject();
        anchor.SetPosition({0, 0, 10});
        m_Label = &Spot(anchor, "Label").Add<Canvas>();
        m_Label->SetInWorld(Vec2(100.0f), 0.01f);
        AddCard({*m_Label, "Bubble"});
        // Measured while no area is set, so this is where the label rests when nothing pushes it
        // away.
        m_AtObject = BubbleRect().value();
    }

    static std::optional<Rect> BubbleRect() {
        for (const VisibleWidget& widget : ListVisibleWidgets())
            if (widget.object->Name() == "Bubble")
                return widget.rect;
        return std::nullopt;
    }

    Canvas* m_Label = nullptr;
    Rect m_AtObject;
};

TEST_F(LabelsUnderAreasTest, ALabelShowsMovedClearByTheShortestWayAndIsTouchedThere) {
    const Rect at = m_AtObject;
    const Vec2 size = at.Size();
    ASSERT_GT(size.x, 50.0f);
    struct Case {
        const char* what;
        Rect over;
    };
    // Bars across the screen, as a top bar, and down its side.
    for (const Case& c : {Case{"over its top", {{0, at.max.y - size.y / 4}, {1080, 1920}}},
                          Case{"over its foot", {{0, 0}, {1080, at.min.y + size.y / 4}}},
                          Case{"over its left side", {{0, 0}, {at.min.x + size.x / 4, 1920}}}}) {
        SCOPED_TRACE(c.what);
        s_Over = {c.over};
        const std::optional<Rect> shown = BubbleRect();
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->Overlaps(c.over));
        // Each bar covers a quarter of the label, so the short way out is about that far, with 10
        // to spare. For a bubble 100 wide the limit is 100 / 4 + 10 = 35.
        EXPECT_LT(glm::distance(shown->Center(), at.Center()), size.x / 4 + 10.0f) << "it went the long way";
        EXPECT_EQ(NameAt(shown->Center()), "Bubble");
        // The middle of the strip that the label would cover if it had not moved: its touches have
        // to move along with its picture.
        EXPECT_EQ(NameAt(at.Intersection(c.over).Center()), "") << "it took a touch meant for what lies over it";
    }
    // Exactly the resting place again, so no shift is carried over from the cases before.
    s_Over.clear();
    EXPECT_THAT(*BubbleRect(), IsRect(at.min.x, at.min.y, at.max.x, at.max.y));
}

TEST_F(LabelsUnderAreasTest, ALabelThatCannotGoClearNearItsObjectIsNeitherShownNorTouched) {
    const Rect at = m_AtObject;
    // Larger than it all round, and then across the whole screen, with no room left above or below.
    for (const Rect over : {Rect{at.min - 60.0f, at.max + 60.0f}, Rect{{0, 0}, {1080, 1920}}}) {
        // The first area reaches 60 past each side, so a bubble 100 wide would have to move 160 to
        // get clear. That is too far from its object, and it is hidden instead.
        s_Over = {over};
        EXPECT_EQ(BubbleRect(), std::nullopt);
        EXPECT_EQ(NameAt(at.Center()), "");
    }
}

// As the floating amounts do, which keep clear of one another as well.
TEST_F(LabelsUnderAreasTest, ALabelThatPlacesItselfIsLeftWhereItsObjectIs) {
    m_Label->SetPlacesItself();
    // The same kind of area that hides the label in the test above; here the label has to stay
    // visible and unmoved beneath it.
    s_Over = {{m_AtObject.min - 60.0f, m_AtObject.max + 60.0f}};
    ASSERT_TRUE(BubbleRect());
    EXPECT_THAT(*BubbleRect(), IsRect(m_AtObject.min.x, m_AtObject.min.y, m_AtObject.max.x, m_AtObject.max.y));
    std::vector<Rect> areas;
    Canvas::AddAreasOverWorld(areas);
    EXPECT_EQ(areas, s_Over) << "it is given them to keep clear of by itself";
}

} // namespace
} // namespace plink
