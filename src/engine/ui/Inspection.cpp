/*
 * Flattens the widget walk into a list of what is shown, noting how each text fits its box and
 * whether the object answers presses. It also scrolls the views around an object to bring it into
 * sight, which can give a widget left out of the list a place in it.
 */
#include "engine/ui/Inspection.h"

#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetWalk.h"
#include "engine/ui/text/TextBlock.h"

namespace plink {

namespace {

// A widget that is switched off rules the object out. Otherwise one running pointer listener is
// enough; if that listener is also a Control, it must be interactable itself.
bool AnswersPresses(const SceneObject& object) {
    if (const Widget* widget = object.GetWidget(); widget && !widget->IsInteractable())
        return false;
    return std::ranges::any_of(object.Components(), [](const std::unique_ptr<Component>& component) {
        const auto* control = dynamic_cast<const Control*>(component.get());
        return component->IsRunning() && dynamic_cast<const PointerListener*>(component.get()) &&
               (!control || control->IsInteractable());
    });
}

bool IsCut(const TextBlock& block) {
    return std::ranges::any_of(block.Lines(), &TextBlock::Line::cut);
}

} // namespace

std::vector<VisibleWidget> ListVisibleWidgets(OutOfView outOfView) {
    std::vector<VisibleWidget> widgets;
    WidgetWalk::Run([&](const WidgetWalk::Visit& visit) {
        const Rect rect = visit.VisibleRect();
        // Transparent widgets are dropped in both modes, while one with nothing in view stays for
        // OutOfView::Include.
        if (visit.Opacity() <= 0.0f || (rect.IsEmpty() && outOfView == OutOfView::Skip))
            return;
        SceneObject& object = visit.GetWidget().Owner();
        auto* text = dynamic_cast<Text*>(&visit.GetWidget());
        if (text && text->GetColor().a <= 0.0f)
            return;
        widgets.push_back({.object = &object,
                           .rect = rect.IsEmpty() ? Rect{} : rect,
                           .text = text ? text->PlainText() : "",
                           .overflows = text && text->Overflows(),
                           .breaksWord = text && text->Block().BreaksInsideWord(),
                           .cut = text && !text->IsLiteral() && IsCut(text->Block()),
                           .pressable = visit.TakesTouches() && AnswersPresses(object)});
    });
    return widgets;
}

void ScrollIntoView(SceneObject& object) {
    Widget* widget = object.GetWidget();
    // Goes from the innermost view outward, and Reveal measures the widget afresh for each. A view
    // is passed over if the object lies in it but outside its content, as a scroll bar might.
    for (SceneObject* above = object.Parent(); widget && above; above = above->Parent())
        if (auto* view = above->Get<ScrollView>(); view && view->m_Content && object.IsWithin(view->m_Content->Owner()))
            view->Reveal(*widget);
}

} // namespace plink
