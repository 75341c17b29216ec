/*
 * Turns plain objects into kit buttons and changes their look with their state. DressButton sets
 * the backing picture, builds a child named "Face" with the icon and label, and adds a listener
 * that passes each new state to ShowState. Pictures are found by names put together from shape,
 * colour and state, so the files must follow that pattern.
 */
#include "engine/ui/kit/Kit.h"

#include "engine/assets/Pictures.h"

#include <fmt/format.h>

namespace plink::kit {

namespace {

// In the order of ButtonColor.
constexpr std::array kColorNames = {"gold", "green", "red", "blue", "wood"};
constexpr std::string_view kDisabledName = "grey";

constexpr TextStyle kButtonText = kOverIsland.Sized(40.0f);
// Only beside a label; an icon alone fills the face.
constexpr float kLabelIconSize = 60.0f;
// As in the pictures: the face of a box lies above its lip, and sinks this far.
constexpr Placement kBoxFace = At::Fill().Inset(kGap, kSmallGap, kGap, 20.0f);
constexpr Placement kRoundFace = At::Between({0.21f, 0.24f}, {0.79f, 0.82f});
constexpr float kSinkDepth = 8.0f;

// Box with "gold" gives "kit/button_gold", and Round with "red" gives "kit/round_red".
Picture BackingPicture(detail::ButtonShape shape, std::string_view colorName) {
    return Pictures::Find(fmt::format("kit/{}_{}", shape == detail::ButtonShape::Box ? "button" : "round", colorName));
}

// The pressed picture goes by the name of the present one, since screens give a button other colours.
void ShowState(Button& button, detail::ButtonShape shape, const Placement& facePlacement, SelectionState state) {
    Image& backing = *button.Backing();
    const bool pressed = state == SelectionState::Pressed;
    const bool disabled = state == SelectionState::Disabled;
    if (pressed)
        backing.SetOverridePicture(Pictures::Find(fmt::format("kit/{}_down", backing.GetPicture().Name())));
    else
        backing.SetOverridePicture(disabled ? BackingPicture(shape, kDisabledName) : Picture());
    // Worked out from the original placement each time, so repeated presses do not add up.
    FaceOf(button).Place(facePlacement.Moved(0.0f, pressed ? -kSinkDepth : 0.0f));
}

} // namespace

Picture PictureOf(ButtonColor color) {
    return BackingPicture(detail::ButtonShape::Box, kColorNames[std::size_t(color)]);
}

// Finds the child by its name, so it works only for a button that went through DressButton, not
// for one from MakePressable.
Widget& FaceOf(const Button& button) {
    return *button.Owner().Find("Face")->GetWidget();
}

Widget& AddTabStrip(const Spot& spot) {
    return AddRow(spot, kSmallGap);
}

// Uses the box pictures, so a tab has to be a box button.
void SetTabSelected(Button& tab, bool selected) {
    tab.Backing()->SetPicture(PictureOf(selected ? ButtonColor::Gold : ButtonColor::Wood));
}

namespace detail {

// The button's widget must already be an Image, as AddDressed sees to. A text that is present but
// empty still makes a label, to be filled later; only an absent one makes none.
void DressButton(Button& button, ButtonColor color, ButtonShape shape, std::optional<std::string_view> text,
                 std::optional<std::string_view> icon) {
    auto& backing = static_cast<Image&>(button.GetWidget());
    backing.SetPicture(BackingPicture(shape, kColorNames[std::size_t(color)]));
    backing.SetMinTouchSize(kTouchSize);

    const Placement facePlacement = shape == ButtonShape::Box ? kBoxFace : kRoundFace;
    Widget& face = AddGroup({backing, "Face", facePlacement}, text ? Layout::Row(kSmallGap, Align::Center) : Layout());
    const Placement iconPlacement = text ? At::Left(kLabelIconSize) : At::Fill();
    Image* iconImage = icon ? &AddIcon({face, "Icon", iconPlacement}, *icon) : nullptr;
    Text* label = text ? &AddLabel({face, "Label", At::Left(kFit)}, kButtonText, *text) : nullptr;
    button.SetParts(&backing, iconImage, label);

    // The pictures show the states, so the tints hardly need to.
    button.m_Colors.pressed = Color::Hex(0xF2F2F2);
    button.m_Colors.disabled = Color::Hex(0xE4E4E4);
    // Shape and placement are captured by value because they are locals that end with this
    // function, while the listener runs later.
    button.OnStateChanged.Add(&button, [&button, shape, facePlacement](SelectionState state) {
        ShowState(button, shape, facePlacement, state);
    });
}

void DressPressable(Button& button) {
    button.GetWidget().SetMinTouchSize(kTouchSize);
    // Each cast gives null for another kind of widget: an image becomes the backing, a text the
    // label, and a plain group neither.
    button.SetParts(dynamic_cast<Image*>(&button.GetWidget()), nullptr, dynamic_cast<Text*>(&button.GetWidget()));
}

} // namespace detail
} // namespace plink::kit
