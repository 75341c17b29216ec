#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/PlaneTransform.h"

namespace plink {

// What one widget draws with: takes rectangles in the widget's own space, and moves, clips and fades them.
class WidgetPainter {
public:
    WidgetPainter(DrawList& list, const Rect& area, const PlaneTransform& toScreen, const Rect& clip, float opacity);

    const Rect& Area() const { return m_Area; }
    const Rect& Clip() const { return m_Quad.clip; }
    float Opacity() const { return m_Opacity; }
    DrawList& List() const { return m_List; }

    void DrawPicture(const Picture& picture, const Rect& rect, Color color, const Rect& part = kWholePicture);
    // The shape of a distance field, grown by that much of the field's range.
    void DrawShape(const Picture& field, const Rect& rect, Color color, float growth = 0.0f);

private:
    void Add(const Picture& picture, const Rect& rect, const Rect& part);

    DrawList& m_List;
    Rect m_Area;
    PlaneTransform m_ToScreen;
    float m_Opacity;
    Quad m_Quad;
};

} // namespace plink
