#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/kit/Spot.h"
#include "engine/ui/kit/Theme.h"

namespace plink {
class ParticleSystem;
struct ParticleSettings;
} // namespace plink

// The ready parts from which every screen is built. Each function takes a Spot, written {parent, "Name", placement},
// and returns what a screen needs to keep. Placement.h explains At, Layout.h rows and columns, Theme.h the text roles.
//
//     using namespace kit;
//
//     void BuildShop(SceneObject& root) {
//         auto& shop = root.Add<UI_Shop>();
//         const auto panel = AddPanel<UI_Button>(root, kTallPanel);       // its body is a column
//         shop.m_Title = panel.title;
//         shop.m_CloseButton = panel.close;
//         shop.m_Intro = AddLabel({panel.body, "Intro", At::Top(kFit)}, kBody);
//         shop.m_List = AddScrollList({panel.body, "Offers"});            // takes the rest of the column
//     }
//
//     void BuildOffer(SceneObject& root) {                                // instantiated below m_List->m_Content
//         auto& offer = root.Add<UI_Offer>();
//         auto& row = AddListRow(Spot::On(root, At::Top(176)));
//         offer.m_Icon = AddIcon({row, "Icon", At::Left(128)});
//         offer.m_Name = AddLabel({row, "Name"}, kHeading.Left());        // takes the rest of the row
//         offer.m_Buy = AddButton<UI_Button>({row, "Buy", At::Center(260, kButtonHeight)}, ButtonColor::Gold, "120",
//                                            kGemIcon);
//     }
//
// A function that makes a button takes the button's class, which is Button or derives from it.
namespace plink::kit {

// --- Groups

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder);
// Shows nothing; its children are placed by their anchors, or by the layout.
Widget& AddGroup(const Spot& spot, const Layout& layout = {});
Widget& AddRow(const Spot& spot, float spacing = kGap, Align align = Align::Center);
Widget& AddColumn(const Spot& spot, float spacing = kGap, Align align = Align::Start);

// --- Surfaces. All but a pill and a plain box take touches, so that nothing is pressed through them.

Image& AddCard(const Spot& spot, Surface surface = Surface::Card);
// A card whose children line up in a padded row.
Image& AddListRow(const Spot& spot, Surface surface = Surface::Card);
// Darkens and blocks everything behind it, and fades in.
Image& AddBackdrop(const Spot& spot);
// A thin line across the middle of its spot; At::Top(kGap) suits a column.
Image& AddDivider(const Spot& spot);
// Returns the title on it. About 128 high.
Text& AddRibbon(const Spot& spot, std::string_view title = {});
Picture PictureOf(Surface surface);

// --- Texts and pictures

Text& AddLabel(const Spot& spot, const TextStyle& role, std::string_view text = {});
// A label in the 3D world, centred on a new child of the parent, with letters that many world units high.
Text& AddWorldLabel(SceneObject& parent, std::string name, float letterHeight, std::string_view text = {});
// Keeps the picture's shape.
Image& AddIcon(const Spot& spot, std::string_view picture = {});
// Stretches the picture over the spot.
Image& AddImage(const Spot& spot, std::string_view picture);

struct PriceTag {
    Widget& row;
    Image& icon;
    Text& amount;
};
// An amount beside its currency's icon.
PriceTag AddPriceTag(const Spot& spot, std::string_view icon, std::string_view amount = {},
                     const TextStyle& role = kOverIsland, Align align = Align::Center);

struct ProgressBar {
    // Set either the slider's value or the fill's amount.
    Slider& slider;
    Image& track;
    Image& fill;
    Text& label;
};
// 40 to 64 high.
ProgressBar AddProgressBar(const Spot& spot, Color color = kGreen);

struct Badge {
    Image& dot;
    // Shows an exclamation mark until it is given a count.
    Text& label;
};
// A pulsing red dot on the top right corner of the parent. Show and hide the dot's object.
Badge AddBadge(SceneObject& parent, std::string name = "Badge");

// Particles that are drawn in their turn among the widgets, with lengths in canvas units.
ParticleSystem& AddParticles(const Spot& spot, ParticleSettings settings);

// --- Movement, for the widget on the object

// It pops in whenever it is shown.
void AddPopIn(SceneObject& object);
// It pops in whenever it is shown, without fading: a box that is dark or light through and through, with something to
// read at once, does not pass through grey.
void AddGrowIn(SceneObject& object);
// It fades in whenever it is shown.
void AddFadeIn(SceneObject& object);
// It swells and shrinks for as long as it is shown.
void AddPulse(SceneObject& object);

// --- Buttons. To darken one, set the colour of its Backing(); to recolour it, give that another PictureOf.

Picture PictureOf(ButtonColor color);

namespace detail {
enum class ButtonShape { Box, Round };
void DressButton(Button& button, ButtonColor color, ButtonShape shape, std::optional<std::string_view> text,
                 std::optional<std::string_view> icon);
void DressPressable(Button& button);
Image& AddPanelFrame(SceneObject& root, const Placement& placement);
Widget& AddPanelBody(Image& frame);
Text& AddPanelTitle(Image& frame, std::string_view title);
Spot CloseButtonSpot(Image& frame);

template <class B>
B& AddDressed(const Spot& spot, ButtonColor color, ButtonShape shape, std::optional<std::string_view> text,
              std::optional<std::string_view> icon) {
    B& button = spot.Add<Image>().Owner().template Add<B>();
    DressButton(button, color, shape, text, icon);
    return button;
}
} // namespace detail

// With a label, and an icon before it if one is named.
template <class B = Button>
B& AddButton(const Spot& spot, ButtonColor color, std::string_view text = {},
             std::optional<std::string_view> icon = {}) {
    return detail::AddDressed<B>(spot, color, detail::ButtonShape::Box, text, icon);
}

template <class B = Button>
B& AddIconButton(const Spot& spot, ButtonColor color, std::string_view icon) {
    return detail::AddDressed<B>(spot, color, detail::ButtonShape::Box, {}, icon);
}

// Wants a square spot.
template <class B = Button>
B& AddRoundButton(const Spot& spot, ButtonColor color, std::string_view icon) {
    return detail::AddDressed<B>(spot, color, detail::ButtonShape::Round, {}, icon);
}

// With nothing on it yet: build below FaceOf(button).
template <class B = Button>
B& AddBlankButton(const Spot& spot, ButtonColor color) {
    return detail::AddDressed<B>(spot, color, detail::ButtonShape::Box, {}, {});
}

// The part of a kit button that carries its label and icon, and sinks when it is pressed.
Widget& FaceOf(const Button& button);

// Turns any widget, such as a card or an icon, into a button. An image dims while it is pressed.
template <class B = Button>
B& MakePressable(Widget& widget) {
    B& button = widget.Owner().Add<B>();
    detail::DressPressable(button);
    return button;
}

// A row for tabs, which share its width. About kButtonHeight high.
Widget& AddTabStrip(const Spot& spot);
// A tab is a wood button that turns gold when it is selected.
template <class B = Button>
B& AddTab(Widget& strip, std::string name, std::string_view text, std::optional<std::string_view> icon = {}) {
    return AddButton<B>({strip, std::move(name)}, ButtonColor::Wood, text, icon);
}
void SetTabSelected(Button& tab, bool selected);

// --- Panels

template <class B>
struct Panel {
    Image& frame;
    // A column inside the frame.
    Widget& body;
    Text& title;
    // Hide its object if the panel has other ways out.
    B& close;
};

// Makes the root cover the screen and puts a framed panel on it, which pops in. The backdrop is a part of its own.
template <class B = Button>
Panel<B> AddPanel(SceneObject& root, const Placement& placement = kDialog, std::string_view title = {}) {
    Image& frame = detail::AddPanelFrame(root, placement);
    return {frame, detail::AddPanelBody(frame), detail::AddPanelTitle(frame, title),
            AddRoundButton<B>(detail::CloseButtonSpot(frame), ButtonColor::Red, kCloseIcon)};
}

// --- Other controls, each about kTouchSize high

// A check box at the left of the spot. The caption, a child named "Label", fills the rest and is pressed with it.
Toggle& AddToggle(const Spot& spot, std::string_view caption = {});
Slider& AddSlider(const Spot& spot);
InputField& AddInputField(const Spot& spot, std::string_view placeholder = {});
Dropdown& AddDropdown(const Spot& spot, std::vector<std::string> options);

// --- Scrolling. Rows go below the view's m_Content, whose pivot is the middle of its top edge.

// The content has no layout: the screen places the rows and sets its height.
ScrollView& AddScrollView(const Spot& spot);
// The content is a column as tall as its rows.
ScrollView& AddScrollList(const Spot& spot, float spacing = kGap);
ScrollView& AddScrollGrid(const Spot& spot, Vec2 cellSize, float spacing = kGap);
// Scrolls sideways; the content is a row as wide as its children.
ScrollView& AddScrollStrip(const Spot& spot, float spacing = kGap);

} // namespace plink::kit
