#pragma once

#include "engine/ui/text/TextStyle.h"

#include <string_view>

// The colours, measures and text roles of the interface. Screens name these and no values of their own.
namespace plink::kit {

inline constexpr Color kPaper = Color::Hex(0xFFF4DC);
inline constexpr Color kWood = Color::Hex(0x8A5A2B);
inline constexpr Color kInk = Color::Hex(0x4A2E14);
inline constexpr Color kSoftInk = Color::Hex(0x8A6238);
inline constexpr Color kGold = Color::Hex(0xFFC533);
inline constexpr Color kGreen = Color::Hex(0x5CC24A);
inline constexpr Color kRed = Color::Hex(0xE8564A);
inline constexpr Color kBlue = Color::Hex(0x4AA8E8);
// Dark enough to read on paper.
inline constexpr Color kGoodInk = Color::Hex(0x2F8A2A);
inline constexpr Color kBadInk = Color::Hex(0xC8372D);
inline constexpr Color kLinkInk = Color::Hex(0x1F74B8);
// For the backing of a buy button that is out of reach. It is warm, since grey turns gold olive.
inline constexpr Color kDarkened = Color::Hex(0xB39AA0);
inline constexpr Color kBackdropShade = Color::Hex(0x101C30, 0.62f);

// In canvas units.
inline constexpr float kSmallGap = 8.0f;
inline constexpr float kGap = 16.0f;
inline constexpr float kWideGap = 24.0f;
inline constexpr float kScreenMargin = 32.0f;
inline constexpr float kTouchSize = 96.0f;
inline constexpr float kButtonHeight = 120.0f;
inline constexpr float kSmallestText = 26.0f;

// A panel as tall as what it holds, and one that takes most of the screen, for a list. Both hold at every screen shape.
inline constexpr Placement kDialog = At::Center(920.0f, kFit);
inline constexpr Placement kTallPanel = At::Between({0.0f, 0.09f}, {1.0f, 0.89f}).Inset(kScreenMargin, 0.0f);

constexpr TextStyle Inked(float size, Color color, FontWeight weight) {
    return {.size = size, .minSize = kSmallestText, .color = color, .weight = weight};
}

constexpr TextStyle Outlined(float size) {
    TextStyle style = Inked(size, kWhite, FontWeight::ExtraBold);
    style.outlineWidth = size * 0.085f;
    style.outlineColor = Color::Hex(0x3D230D);
    style.shadowDrop = size * 0.07f;
    return style;
}

// Text roles. All are centred, wrap, and shrink to fit; vary one with kBody.Left().Top(), kCaption.Colored(kBadInk).
// On paper:
inline constexpr TextStyle kHeading = Inked(44.0f, kInk, FontWeight::ExtraBold);
inline constexpr TextStyle kBody = Inked(36.0f, kInk, FontWeight::Bold);
inline constexpr TextStyle kCaption = Inked(28.0f, kSoftInk, FontWeight::Bold);
// White with a dark outline, for ribbons, buttons and anything over the island:
inline constexpr TextStyle kBanner = Outlined(84.0f);
inline constexpr TextStyle kTitle = Outlined(56.0f);
inline constexpr TextStyle kOverIsland = Outlined(42.0f);
inline constexpr TextStyle kOverIslandSmall = Outlined(30.0f);

// Gold buys, green confirms, red cancels, blue is neutral; wood is a tab or a choice that is not selected.
enum class ButtonColor { Gold, Green, Red, Blue, Wood };

// What a card is made of.
enum class Surface {
    // Raised from the paper: a list row, an item.
    Card,
    // A card that is selected or ready to collect.
    Highlight,
    // Sunk into the paper: behind a list or an icon.
    Well,
    // Paper in a wood frame, without a ribbon: a menu, a tooltip, a dialogue box.
    Framed,
    // Dark and translucent, behind white text over the island.
    Pill,
    // A plain white rounded box, to be given a colour.
    Plain
};

// The kit's own icons.
inline constexpr std::string_view kCloseIcon = "kit/icon_close";
inline constexpr std::string_view kCheckIcon = "kit/icon_check";
inline constexpr std::string_view kArrowDownIcon = "kit/icon_arrow_down";
inline constexpr std::string_view kRudarIcon = "kit/icon_rudar";
inline constexpr std::string_view kGemIcon = "kit/icon_gem";
inline constexpr std::string_view kSparkIcon = "kit/icon_spark";

} // namespace plink::kit
