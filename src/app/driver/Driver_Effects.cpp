/*
 * Gathers the amounts that float over the island now, then fails the command at the first one
 * whose letters outgrow the Rudar counter's, that comes too near an edge of the screen, or that
 * lies over a message or another amount. Letter heights and rectangles are compared in pixels of
 * the screen. If nothing fails, one line reports the count and the heights.
 */
#include "app/driver/Driver.h"

#include "engine/core/Screen.h"
#include "engine/scene/RunningSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextBlock.h"
#include "hud/PlayerUIManager.h"
#include "hud/top_bar/UI_CurrencyDisplay.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "presentation/effects/FloatingTextFXScript.h"

#include <fmt/format.h>

namespace plink {

namespace {

std::string Describe(const FloatingTextFXScript& text, const Rect& rect) {
    return fmt::format("\"{}\" at {:.0f},{:.0f} to {:.0f},{:.0f}", text.m_TextLabel->GetText(), rect.min.x, rect.min.y,
                       rect.max.x, rect.max.y);
}

// The height of the Rudar counter's letters on the screen.
float CounterLetterHeight() {
    Text& counter = *PlayerUIManager::Instance()->m_UICurrencyDisplay->m_VaziCounter->m_DefaultText;
    const float height = counter.LocalRect().Size().y;
    // The ratio of the rectangle's height on the screen to its own height turns the font size into
    // pixels: size 40 in a rectangle 50 high that covers 100 pixels gives 80. A rectangle without
    // height gives 0 instead of a division by zero.
    return height > 0.0f ? counter.Block().FontSize() * counter.ScreenRect().Size().y / height : 0.0f;
}

} // namespace

// Every amount that floats over the island now was set within its lifetime, which is less than a second.
void Driver::CheckFloatingTexts(const Command&) {
    struct Shown {
        const FloatingTextFXScript* text;
        Rect rect;
        float letters;
    };
    std::vector<Shown> shown;
    // A text without a rectangle, or already asked to go, is left out. One without a letter height
    // counts as 0.
    for (const FloatingTextFXScript* text : RunningSet<FloatingTextFXScript>::All())
        if (const auto rect = text->ShownRect(); rect && !text->IsDestroyRequested())
            shown.push_back({text, *rect, text->ShownLetterHeight().value_or(0.0f)});

    const float largest = CounterLetterHeight();
    const std::vector<Rect> messages = PlayerUIManager::Instance()->MessageRects();
    const Vec2 screen = Screen::Size();
    // Half the margin that they keep, for rounding.
    const float margin = FloatingTextFXScript::kEdgeMargin * Canvas::PixelsPerUnit() * 0.5f;
    float tallest = 0.0f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        tallest = std::max(tallest, shown[i].letters);
        // Half a pixel is allowed for rounding: beside a counter of 40, letters of 40.5 pass and
        // letters of 40.6 fail.
        if (shown[i].letters > largest + 0.5f)
            throw CommandFailure(fmt::format("{} has letters {:.0f} pixels tall, the Rudar counter {:.0f}",
                                             Describe(*shown[i].text, shown[i].rect), shown[i].letters, largest));
        const Rect& rect = shown[i].rect;
        if (rect.min.x < margin || rect.min.y < margin || rect.max.x > screen.x - margin ||
            rect.max.y > screen.y - margin)
            throw CommandFailure(fmt::format("{} is not whole inside the {:.0f}x{:.0f} screen",
                                             Describe(*shown[i].text, rect), screen.x, screen.y));
        for (const Rect& message : messages)
            if (rect.Overlaps(message))
                throw CommandFailure(fmt::format("{} lies over a message at {:.0f},{:.0f} to {:.0f},{:.0f}",
                                                 Describe(*shown[i].text, rect), message.min.x, message.min.y,
                                                 message.max.x, message.max.y));
        // Looking only at earlier texts tests each pair once and no text against itself.
        for (std::size_t j = 0; j < i; ++j)
            if (shown[i].rect.Overlaps(shown[j].rect))
                throw CommandFailure(Describe(*shown[i].text, shown[i].rect) + " overlaps " +
                                     Describe(*shown[j].text, shown[j].rect));
    }
    // No texts at all also pass, with a count of 0.
    m_Out << fmt::format("{} floating texts, letters up to {:.0f} pixels, the Rudar counter's {:.0f}\n", shown.size(),
                         tallest, largest);
}

} // namespace plink
