#pragma once

#include "engine/ui/Control.h"

namespace plink {

// A value in a range, shown from left to right. Disabled as a component, it is a progress bar that touches pass by.
class Slider : public Control, public DragListener {
public:
    // 0 to 1 at first.
    void SetRange(float min, float max);
    // Clamps the value, and raises OnValueChanged if that is a change.
    void SetValue(float value);
    float Value() const { return m_Value; }
    // Where the value lies in the range, 0 to 1.
    float Fraction() const { return InverseLerp(m_Min, m_Max, m_Value); }

    // Its fill amount follows the value.
    Handle<Image> m_Fill;
    // Travels across its parent.
    Handle<Widget> m_Knob;
    Event<float> OnValueChanged;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void ShowValue();

    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
};

} // namespace plink
