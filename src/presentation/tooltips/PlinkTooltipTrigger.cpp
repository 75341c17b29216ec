/*
 * Turns a press on a widget into a show-tooltip event, reading the image's picture at that moment,
 * so the box gets what is on display then, or an empty picture without an image.
 */
#include "presentation/tooltips/PlinkTooltipTrigger.h"

#include "engine/ui/Image.h"
#include "foundation/GlobalEvents.h"

namespace plink {

PlinkTooltipTrigger& PlinkTooltipTrigger::On(Widget& widget, std::string textId, Image* image) {
    widget.SetTakesTouches(true);
    auto& trigger = widget.Owner().Add<PlinkTooltipTrigger>();
    trigger.m_LocalizationTextString = std::move(textId);
    trigger.m_RefImage = image;
    return trigger;
}

void PlinkTooltipTrigger::OnPointerDown(const PointerEvent& /*event*/) {
    GlobalEvents::SendShowTooltip(m_LocalizationTextString, m_RefImage ? m_RefImage->ShownPicture() : Picture());
}

} // namespace plink
