#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/PlaneTransform.h"

namespace plink {

// Goes through the shown widgets of every canvas in the order of drawing. Drawing, picking and inspection all use it,
// so they cannot disagree.
class WidgetWalk {
public:
    // What a widget takes over from those above it.
    struct Inherited {
        // In screen pixels.
        Rect clip;
        float opacity = 1.0f;
        bool ignoresTouches = false;
        // Only for a canvas in the world.
        const Mat4* projection = nullptr;
    };

    class Visit {
    public:
        Visit(Widget& widget, const Inherited& inherited);

        Widget& GetWidget() const { return m_Widget; }
        float Opacity() const { return m_Inherited.opacity; }
        // Cut to the screen and to what clips it.
        Rect VisibleRect() const { return m_ToScreen.BoundsOf(m_Widget.m_Rect).Intersection(m_Inherited.clip); }
        bool TakesTouches() const;
        bool IsHitAt(Vec2 position) const;
        void Draw(DrawList& list) const;

    private:
        friend class WidgetWalk;

        Widget& m_Widget;
        Inherited m_Inherited;
        PlaneTransform m_ToScreen;
    };

    // The visitor must not show, hide or move any object.
    using Visitor = std::function<void(const Visit&)>;
    static void Run(const Visitor& visitor);

private:
    // A canvas that is sorted among the others instead of being drawn in its parent's turn.
    struct Layer {
        Canvas* canvas;
        Mat4 projection;
        std::tuple<int, float, int> order;
    };
    struct Walked;

    static bool IsLayer(const Canvas& canvas);
    static std::span<const Layer> SortedLayers();
    static void WalkLayer(const Layer& layer, const Visitor& visitor);
    static void WalkWidget(Widget& widget, Inherited inherited, const Visitor& visitor);
    static void WalkChildren(const SceneObject& object, const Inherited& inherited, const Visitor& visitor);
};

} // namespace plink
