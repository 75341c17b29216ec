/*
 * Builds the fixed parts of a screen, from bare groups and canvases to cards, dividers, ribbons
 * and the pieces of a panel. A function takes a spot or a parent, puts its object there, sets it
 * up and returns a reference, so that the caller can go on changing it. Whatever has a surface
 * goes through AddCard, which ties the look to the overhang and to whether touches are taken. The
 * panel functions expect the frame first, since body, ribbon and close button are placed in it.
 */
#include "engine/ui/kit/Kit.h"

#include "engine/assets/Pictures.h"

namespace plink::kit {

namespace {

// In the order of Surface.
constexpr std::array kSurfacePictures = {"kit/surface_card",   "kit/surface_highlight", "kit/surface_well",
                                         "kit/surface_framed", "kit/surface_pill",      "kit/surface_plain"};
// The room around the frame in its picture, which holds the shadow.
constexpr float kFrameShadow = 40.0f;
constexpr Insets kRowPadding{kWideGap, kGap, kWideGap, kGap + 4.0f};
constexpr Insets kPanelPadding{56.0f, 96.0f, 56.0f, 60.0f};
constexpr float kRibbonHeight = 132.0f;
constexpr float kCloseButtonSize = 104.0f;
constexpr Color kRibbonInk = Color::Hex(0x153E6B);
constexpr Color kDividerColor = Color::Hex(0xE3CB9E);

} // namespace

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    Canvas& canvas = Spot(parent, std::move(name)).Add<Canvas>();
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

Widget& AddGroup(const Spot& spot, const Layout& layout) {
    Widget& group = spot.Add<Widget>();
    group.SetLayout(layout);
    return group;
}

Widget& AddRow(const Spot& spot, float spacing, Align align) {
    return AddGroup(spot, Layout::Row(spacing, align));
}

Widget& AddColumn(const Spot& spot, float spacing, Align align) {
    return AddGroup(spot, Layout::Column(spacing, align));
}

Picture PictureOf(Surface surface) {
    // The value of the surface is the index, so a new Surface needs its picture at the same
    // position in the array.
    return Pictures::Find(kSurfacePictures[std::size_t(surface)]);
}

Image& AddCard(const Spot& spot, Surface surface) {
    Image& card = spot.Add<Image>();
    card.SetPicture(PictureOf(surface));
    // Only the framed picture has room for a shadow around it. The overhang of 40 accounts for
    // that room; every other surface gets 0.
    card.SetOverhang(surface == Surface::Framed ? kFrameShadow : 0.0f);
    // Pill and Plain serve as backing or decoration, such as the line of a divider, and leave
    // touches alone.
    card.SetTakesTouches(surface != Surface::Pill && surface != Surface::Plain);
    return card;
}

Image& AddListRow(const Spot& spot, Surface surface) {
    Image& row = AddCard(spot, surface);
    row.SetLayout(Layout::Row(kGap).Padded(kRowPadding));
    return row;
}

Image& AddBackdrop(const Spot& spot) {
    Image& backdrop = spot.Add<Image>();
    backdrop.SetSolid(true);
    backdrop.SetColor(kBackdropShade);
    backdrop.SetTakesTouches(true);
    AddFadeIn(backdrop.Owner());
    return backdrop;
}

Image& AddDivider(const Spot& spot) {
    // The group takes the spot that the caller chose, and the line of 4 units lies in its middle,
    // so the spot may be taller than the line.
    Image& line = AddCard({AddGroup(spot), "Line", At::Middle(4.0f)}, Surface::Plain);
    line.SetColor(kDividerColor);
    return line;
}

Text& AddRibbon(const Spot& spot, std::string_view title) {
    const Image& ribbon = AddImage(spot, "kit/ribbon");
    // The title is kept to the part from 0.33 to 0.91 of the ribbon's height, about 77 of the 132
    // units in a panel.
    const Placement cloth = At::Between({0.0f, 0.33f}, {1.0f, 0.91f}).Inset(80.0f, 0.0f);
    TextStyle style = kTitle;
    style.outlineColor = kRibbonInk;
    return AddLabel({ribbon, "Title", cloth}, style, title);
}

namespace detail {

Image& AddPanelFrame(SceneObject& root, const Placement& placement) {
    // A root that already has a widget keeps it, with its layout.
    if (!root.GetWidget())
        AddGroup(Spot::On(root));
    Image& frame = AddCard({root, "Frame", placement}, Surface::Framed);
    frame.SetLayout(Layout::Column(0.0f).Padded(kPanelPadding));
    AddPopIn(frame.Owner());
    return frame;
}

Widget& AddPanelBody(Image& frame) {
    return AddColumn({frame, "Body"}, kWideGap);
}

Text& AddPanelTitle(Image& frame, std::string_view title) {
    return AddRibbon({frame, "Ribbon", At::Top(kRibbonHeight).Inset(96.0f, 0.0f).Moved(0.0f, 48.0f).Floating()}, title);
}

Spot CloseButtonSpot(Image& frame) {
    return {frame, "Close", At::TopRight(kCloseButtonSize, kCloseButtonSize).Moved(20.0f, 28.0f).Floating()};
}

} // namespace detail
} // namespace plink::kit
