/*
 * Moves a back button left once, at its start, by a distance looked up from the screen's aspect
 * ratio. A ratio that matches no entry leaves the button where it was placed.
 */
#include "hud/widgets/UI_BackButton.h"

#include "engine/core/Screen.h"
#include "engine/ui/Widget.h"
#include "foundation/Logging.h"

#include <fmt/format.h>

namespace plink {

namespace {

// A screen's width over its height, and the canvas units to move on it.
constexpr std::pair<float, float> kShifts[] = {{16.0f / 10.0f, 145.0f}, {16.0f / 9.0f, 240.0f}};
// Lets rounded resolutions match: 1366 x 768 is about 1.7786 against 1.7778 for 16:9. The two
// ratios are about 0.18 apart, so one screen cannot match both.
constexpr float kRatioTolerance = 0.01f;

} // namespace

void UI_BackButton::OnStart() {
    Widget& button = *Owner().GetWidget();
    Logging::Log("BACK BUTTON");
    Logging::Log(fmt::format("{} x {}", button.Size().x, button.Size().y));
    Logging::Log(fmt::format("{}, {}", button.AnchoredPosition().x, button.AnchoredPosition().y));
    Logging::Log(fmt::format("{} x {}", Screen::Size().x, Screen::Size().y));
    for (const auto& [ratio, shift] : kShifts) {
        if (std::abs(Screen::Size().x / Screen::Size().y - ratio) < kRatioTolerance)
            button.SetAnchoredPosition(button.AnchoredPosition() - Vec2(shift, 0.0f));
    }
}

} // namespace plink
