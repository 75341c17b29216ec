/*
 * Keeps a value within a range and shows it by a fill and a knob; a press or drag turns the
 * touch's place along the track into that value.
 */
#include "engine/ui/Slider.h"

namespace plink {

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = std::max(min, max);
    SetValue(m_Value);
    // SetValue returns early when the value stays, though its fraction may differ: 1 fills a range
    // of 0 to 1 but only a quarter of 0 to 4.
    ShowValue();
}

void Slider::SetValue(float value) {
    // NaN fails the comparison and becomes the minimum.
    value = value > m_Min ? std::min(value, m_Max) : m_Min;
    if (std::exchange(m_Value, value) == value)
        return;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    Widget& track = m_Knob ? *m_Knob->ParentWidget() : GetWidget();
    const Rect& span = track.LocalRect();
    SetValue(Lerp(m_Min, m_Max, InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(event.position).x)));
}

void Slider::ShowValue() {
    if (m_Fill)
        m_Fill->SetFillAmount(Fraction());
    if (m_Knob) {
        const Vec2 size = m_Knob->Size();
        m_Knob->Place(At::Point({Fraction(), 0.5f}, size.x, size.y).Pivoted(0.5f, 0.5f));
    }
}

} // namespace plink
