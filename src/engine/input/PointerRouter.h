#pragma once

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

#include <vector>

namespace plink {

// Follows each touch from its press to its end and tells the listeners that it landed on.
// Internal to the engine: game code implements PointerListener and DragListener.
class PointerRouter {
public:
    void Route();
    bool WasTaken(int touchId) const;

private:
    struct Gesture {
        PointerEvent event;
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragged;
        bool taken = false;
    };

    static Gesture Begin(const Touch& touch);
    static void Move(Gesture& gesture, const Touch& touch);
    static void End(const Gesture& gesture, bool cancelled);
    static void RouteWheel();

    std::vector<Gesture> m_Gestures;
};

} // namespace plink
