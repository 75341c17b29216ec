#pragma once

#include "engine/ui/Widget.h"

#include <span>
#include <vector>

namespace plink {

class DrawList;

// The root of a tree of widgets. It covers the screen and is always kWidth units wide, so its height follows the
// screen's shape: 1440 at 3:4, 1920 at 9:16, 2400 at 9:20.
//
// A canvas below another is placed like any widget and draws in its turn, unless it is given a sort order.
// SetEnabled(false) stops a canvas from being drawn and touched while its objects go on running.
class Canvas : public Widget {
public:
    static constexpr float kWidth = 1080.0f;

    Canvas();

    // Higher orders draw later; equal ones in the order of their creation. Canvases below Scenes::OverlayRoot come
    // after all others.
    void SetSortOrder(int order) { m_SortOrder = order; }
    // Makes it a layer that draws after the 3D world and before every label in the world, so that those labels stand
    // in front of it. Below another canvas it is still switched off and faded with its parents.
    void SetBeneathWorldLabels() { m_BeneathWorldLabels = true; }
    // The order of the layer in which its parent draws.
    int SortOrderAbove() const;
    // Makes it a label in the 3D world instead: it stands at its object, faces the main camera and
    // draws beneath every screen canvas. One canvas unit is that many world units.
    void SetInWorld(Vec2 size, float worldUnitsPerUnit);
    bool IsInWorld() const { return m_WorldUnitsPerUnit > 0.0f; }

    // What a game shows over its world, in screen pixels, such as its HUD: the labels in the world keep out from under
    // it. A label whose rectangle (the size given to SetInWorld) overlaps a part of it shows moved up, down or across
    // the screen, by the shortest way that clears it, when that stays on the screen and goes no farther than the
    // label's own size; else it lies beneath that part, and is neither drawn nor touched.
    using AreaSource = void (*)(std::vector<Rect>& areas);
    static void KeepLabelsInWorldClearOf(AreaSource source);
    // Adds those areas to the list.
    static void AddAreasOverWorld(std::vector<Rect>& areas);
    // Leaves the label where its object is, for one that keeps clear of those areas by itself.
    void SetPlacesItself() { m_PlacesItself = true; }

    // Screen pixels for each unit of a screen canvas, and the size of the screen in those units.
    static float PixelsPerUnit();
    static Vec2 ScreenSizeInUnits();

private:
    friend class Widget;
    friend class WidgetWalk;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterAnimation() override;

    void FollowAnchors() override;

    struct ScreenPlace {
        // Takes the world positions of its widgets to the screen.
        Mat4 projection;
        // It lies beneath what shows over the world, and so is not shown.
        bool covered = false;
    };
    // None for a label that the camera cannot see.
    std::optional<ScreenPlace> PlaceOnScreen(std::span<const Rect> areasOverWorld) const;
    std::optional<Mat4> Projection() const;

    std::optional<int> m_SortOrder;
    float m_WorldUnitsPerUnit = 0.0f;
    int m_Sequence = 0;
    bool m_BeneathWorldLabels = false;
    bool m_PlacesItself = false;
};

// Adds every shown widget to the list, back to front.
void DrawCanvases(DrawList& list);
// The object of the topmost live widget that takes touches at the position, or null.
SceneObject* HitTestWidgets(Vec2 screenPosition);

} // namespace plink
