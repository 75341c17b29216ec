#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Handle.h"

namespace plink {

class SceneObject;

struct PointerEvent {
    int touchId = 0;
    // Screen pixels from the bottom left.
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    Vec2 delta{0.0f};
    int tapCount = 1;
    // The touch has moved beyond the drag threshold since its press.
    bool dragging = false;
    // What was under the press: the listener's object or one below it.
    Handle<SceneObject> hit;
    // Where the press met a 3D object.
    Vec3 worldPoint{0.0f};
};

// A second base for a component that takes presses and clicks. A touch goes to the topmost widget under it, or failing
// that to the nearest Collider, and from there up the tree to the first object with a running listener; every listener
// on that object is called.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every OnPointerDown, wherever the touch ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The touch ended over the object that it pressed. It comes after a drag too, unless a DragListener on another
    // object (a scroll view) took the touch over.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Whether a press would do anything now; a 3D object may take presses only in some modes of the game.
    virtual bool TakesPresses() const { return true; }
};

// A second base for a component that takes drags and the wheel. Found as a PointerListener is.
class DragListener {
public:
    virtual ~DragListener() = default;

    // A touch that may become a drag has come down.
    virtual void OnDragPress(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    // Returns whether it used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

class Pointer {
public:
    // The topmost widget that takes touches at the screen position, or null.
    static SceneObject* WidgetAt(Vec2 position);
    static bool IsOverWidget(Vec2 position) { return WidgetAt(position) != nullptr; }
    // What a touch there would land on: a widget, or else the object of the nearest collider, or null.
    static SceneObject* ObjectAt(Vec2 position);
    // The object whose PointerListeners a touch there would reach, or null.
    static SceneObject* ListenerAt(Vec2 position);
    // Whether a widget keeps a touch there to itself: any widget that takes touches does, a button as much as a layer
    // that covers the screen. A touch that reaches the 3D world is also the game's, for a tap on the world itself.
    static bool IsTakenAt(Vec2 position);
    // Whether a widget took the touch when it came down.
    static bool WasTaken(const Touch& touch);
};

} // namespace plink
