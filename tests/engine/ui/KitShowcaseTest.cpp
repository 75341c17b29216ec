/*
 * Builds an island with a label, a bar of counters and a shop panel with English, Chinese,
 * Japanese and Korean text, and draws them at several screen heights. At each height no widget may
 * overflow, the screen must be capturable and one pixel of the panel must have its exact colour.
 * The Build functions only fill the tree they are given; the test sets the screen size and the
 * inline pictures before it calls them.
 */
#include "engine/assets/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Inspection.h"
#include "support/WidgetTest.h"

#include <fmt/format.h>

#include <fstream>

// Every part of the kit on one screen, over an island. Set PLINK_SHOTS to a folder to keep the pictures.
namespace plink {
namespace {

using namespace kit;

void BuildIsland(SceneObject& root) {
    Models::AddTo(root.AddChild("Islet"), "samples/islet");
    SceneObject& camera = root.AddChild("Camera");
    camera.Add<Camera>().m_FieldOfView = 30;
    camera.SetPosition({0, 7, 14});
    // Aimed below the origin: the view dips about 34 degrees and the origin lies only about 27
    // down, so the island stands some 8 degrees above the middle of the picture, while the shop
    // fills the lower part.
    camera.LookAt({0, -2.6f, 0});
    AddWorldLabel(root, "Payout", 0.3f, "+1.25K").ParentWidget()->Owner().SetPosition({0, 1.1f, 0});
}

void BuildTopBar(Canvas& canvas) {
    Widget& bar = AddRow({canvas, "TopBar", At::Top(80).Inset(kScreenMargin)});
    // The first entry spells out std::pair, from which the element type is deduced; the bare
    // braces after it take that type.
    for (const auto& [icon, amount] : {std::pair(kRudarIcon, "12.5M"), {kGemIcon, "340"}, {kSparkIcon, "18"}})
        AddPriceTag({AddCard({bar, "Counter"}, Surface::Pill), "Amount"}, icon, amount);
    const Placement side = At::TopRight(112, 112).Inset(kScreenMargin, 144);
    AddBadge(AddRoundButton({canvas, "Rewards", side}, ButtonColor::Blue, kSparkIcon).Owner()).label.SetText("3");
}

// Returns the Buy button, not the row, so that a caller can darken or disable the button of that
// one offer.
Button& AddOffer(ScrollView& list, Surface surface, std::string_view icon, std::string_view name,
                 std::string_view detail, std::string_view price) {
    Image& row = AddListRow({*list.m_Content, "Offer", At::Top(160)}, surface);
    AddIcon({AddCard({row, "Well", At::Left(124)}, Surface::Well), "Icon", At::Fill().Inset(kGap)}, icon);
    Widget& texts = AddColumn({row, "Texts"}, 0, Align::Center);
    AddLabel({texts, "Name", At::Top(56)}, kHeading.Left(), name);
    AddLabel({texts, "Detail", At::Top(40)}, kCaption.Left(), detail);
    return AddButton({row, "Buy", At::Center(240, 112)}, ButtonColor::Gold, price, kRudarIcon);
}

void BuildShop(SceneObject& root, const Placement& placement) {
    const auto panel = AddPanel(root, placement, "Island Shop");
    Widget& tabs = AddTabStrip({panel.body, "Tabs", At::Top(kTouchSize)});
    SetTabSelected(AddTab(tabs, "English", "Buildings"), true);
    AddTab(tabs, "Japanese", "ユニット");
    AddBadge(AddTab(tabs, "Chinese", "设施升级").Owner());

    ScrollView& list = AddScrollList({panel.body, "Offers"});
    AddOffer(list, Surface::Highlight, kRudarIcon, "Coin Silo", "<color=green>+120</color> <sprite=0> a second",
             "4.2K");
    AddOffer(list, Surface::Card, kGemIcon, "宝石の鉱山", "これがあなたへの報酬です", "86K");
    AddOffer(list, Surface::Card, kSparkIcon, "这是对你的奖励", "這是對你的獎勵 · 보상이 있습니다", "1.5M")
        .Backing()
        ->SetColor(kDarkened);
    // With these the list holds seven rows of 160, at least 1120 high. That is more than the whole
    // panel has on a screen of 1440, so some rows lie out of view.
    for (int i = 0; i < 4; ++i)
        AddOffer(list, Surface::Card, kCheckIcon, "Bubble Tea Stall", "Requires HQ Lvl 12", "999.9B")
            .SetInteractable(false);

    AddDivider({panel.body, "Divider", At::Top(kSmallGap)});
    Widget& fields = AddRow({panel.body, "Fields", At::Top(kTouchSize)});
    InputField& name = AddInputField({fields, "Name"}, "Name your town!");
    name.SetText("Town 島");
    name.BeginEditing();
    AddDropdown({fields, "Reward"}, {"GEMS", "RUDAR"});
    Widget& settings = AddRow({panel.body, "Settings", At::Top(72)});
    AddToggle({settings, "Sound", At::Left(240)}, "Sound").SetOn(true);
    AddSlider({settings, "Volume"}).SetValue(0.6f);
    const ProgressBar progress = AddProgressBar({settings, "Progress", At::Center(300, 56)}, kBlue);
    progress.slider.SetValue(0.7f);
    // Written by hand to agree with the 0.7 above; change both together.
    progress.label.SetText("7 / 10");

    Widget& buttons = AddRow({panel.body, "Buttons", At::Top(kButtonHeight)});
    AddButton({buttons, "Cancel"}, ButtonColor::Red, "CANCEL");
    AddButton({buttons, "Later"}, ButtonColor::Blue, "あとで");
    AddButton({buttons, "Confirm"}, ButtonColor::Green, "确认购买");
}

class KitShowcaseTest : public WidgetTest, public testing::WithParamInterface<int> {};

TEST_P(KitShowcaseTest, HoldsAndIsDrawnAtThisHeight) {
    m_Engine->SetScreenSize({1080, GetParam()});
    // The sprite=0 tag in the Coin Silo offer picks its picture from this list by index.
    Text::SetInlinePictures({std::string(kRudarIcon)});
    Instantiate("Island", BuildIsland);
    BuildTopBar(m_Canvas);
    BuildShop(m_Canvas.Owner().AddChild("Shop"), At::Between({0, 0}, {1, 0.66f}).Inset(kScreenMargin));
    RunSeconds(0.3);

    // Rows scrolled out of view have to fit their text as well.
    for (const VisibleWidget& widget : ListVisibleWidgets(OutOfView::Include))
        EXPECT_FALSE(widget.overflows) << widget.text;

    const Bitmap screen = Renderer::CaptureScreen();
    ASSERT_FALSE(screen.IsEmpty());
    const Rect body = m_Canvas.Owner().FindBelow("Body")->GetWidget()->ScreenRect();
    // This point lies in the panel's margin, left of the body. Widget y counts up from the bottom
    // and bitmap rows count down from the top, so y 600 on a screen of 1920 is row 1320.
    const Pixel paper = screen.At(int(body.min.x) - 16, screen.height - int(body.Center().y));
    EXPECT_EQ(paper, (Pixel{0xFF, 0xF4, 0xDC, 0xFF}));
    // Opening the file makes no folder, so the one named has to exist already or no picture is
    // kept.
    if (const char* folder = std::getenv("PLINK_SHOTS"))
        std::ofstream(fmt::format("{}/kit-{}.png", folder, GetParam()), std::ios::binary) << screen.ToPng();
}

// The width stays 1080, so the shapes are 3:4, 9:16 and 9:20.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, KitShowcaseTest, testing::Values(1440, 1920, 2400));

} // namespace
} // namespace plink
