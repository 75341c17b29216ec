/*
 * Turns the touches of each frame into calls on the listeners in the scene. A touch that begins is
 * landed on a widget or a collider, and the objects that listen for presses and for drags are
 * looked up then and kept in a gesture. Later moves and the end go to those same objects, wherever
 * the touch has wandered. Pointer's queries run the same hit test, so they agree with what a press
 * would do. The wheel has no gesture: it is offered afresh to the widget under the pointer and to
 * the objects above it.
 */
#include "engine/input/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/core/Local.h"
#include "engine/core/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace plink {

namespace {

// On a screen 1000 pixels wide, a touch becomes a drag once it is more than 18 pixels from its
// press.
constexpr float kDragThresholdScreenWidths = 0.018f;

template <class Listener>
Listener* AsListener(Component& component) {
    // Tested again for each event, so a listener that an earlier one has just switched off is
    // passed over.
    return component.IsRunning() && !component.IsDestroyRequested() ? dynamic_cast<Listener*>(&component) : nullptr;
}

// Whether the nearest widget at or above the object is not switched off as a group.
bool IsInteractable(const SceneObject& object) {
    // The nearest widget alone decides; those further up are not asked here.
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const Widget* widget = above->GetWidget())
            return widget->IsInteractable();
    return true;
}

// A touch that lands in a widget that is switched off stays there, and reaches no listener.
template <class Listener>
SceneObject* FindListener(SceneObject* object) {
    // The first object with a running listener ends the search even if it is not interactable, so
    // the press does not leak to a listener further up.
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (AsListener<Listener>(*component))
                return IsInteractable(*object) ? object : nullptr;
    return nullptr;
}

struct Landing {
    SceneObject* object = nullptr;
    Vec3 worldPoint{0.0f};
    // By a widget, which keeps the touch to itself.
    bool taken = false;
};

Landing Land(Vec2 position) {
    // Widgets come first, and one hides the 3D world behind it even if no listener hears the
    // touch.
    if (SceneObject* widget = HitTestWidgets(position))
        return {widget, Vec3(0.0f), true};
    // Without a running camera nothing in the world can be hit. If the collider that was hit
    // belongs to an object that is not live, the touch lands on nothing.
    if (const Camera* camera = Camera::Main())
        if (const auto hit = Collider::Cast(camera->ScreenPointToRay(position)); hit && hit->collider->Owner().IsLive())
            return {&hit->collider->Owner(), hit->point};
    return {};
}

// A covered game still hears of the touches that it was holding. A scene that is being replaced hears nothing more.
bool Hears(const SceneObject& object) {
    return object.IsLive() || Engine::Get().IsCovered();
}

// By index, since a listener may add components to its object.
template <class Listener>
void Tell(const Handle<SceneObject>& object, void (Listener::*method)(const PointerEvent&), const PointerEvent& event) {
    // Counted before the first call, so a component that a listener adds does not hear this event.
    const std::size_t count = object ? object->Components().size() : 0;
    for (std::size_t i = 0; i < count && Hears(*object); ++i)
        if (auto* listener = AsListener<Listener>(*object->Components()[i]))
            (listener->*method)(event);
}

} // namespace

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            m_Gestures.push_back(Begin(touch));
            continue;
        }
        const auto gesture = std::ranges::find(m_Gestures, touch.id, [](const Gesture& g) { return g.event.touchId; });
        // A touch without a gesture has no press to follow.
        if (gesture == m_Gestures.end())
            continue;
        // Moving comes before ending, so the listeners get the last position, and a drag that
        // starts in the last frame still begins before it ends.
        Move(*gesture, touch);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            End(*gesture, touch.phase == TouchPhase::Cancelled);
            m_Gestures.erase(gesture);
        }
    }
    RouteWheel();
}

PointerRouter::Gesture PointerRouter::Begin(const Touch& touch) {
    const Landing landing = Land(touch.position);
    Gesture gesture{{.touchId = touch.id,
                     .position = touch.position,
                     .pressPosition = touch.position,
                     .tapCount = touch.tapCount,
                     .hit = landing.object,
                     .worldPoint = landing.worldPoint},
                    FindListener<PointerListener>(landing.object),
                    FindListener<DragListener>(landing.object),
                    landing.taken};
    // The press is told before the drag. The two objects may differ, as with a button inside a
    // scroll view.
    Tell(gesture.pressed, &PointerListener::OnPointerDown, gesture.event);
    Tell(gesture.dragged, &DragListener::OnDragPress, gesture.event);
    return gesture;
}

void PointerRouter::Move(Gesture& gesture, const Touch& touch) {
    PointerEvent& event = gesture.event;
    event.position = touch.position;
    event.delta = touch.delta;
    // Set once and kept: moving back to the press point does not turn a drag into a tap again.
    if (!event.dragging &&
        glm::distance(event.position, event.pressPosition) > kDragThresholdScreenWidths * Screen::Size().x) {
        event.dragging = true;
        // A drag listener on another object takes the touch over. The pressed object gets its
        // OnPointerUp now, and clearing the handle keeps End from sending a second one or a click.
        // If one object has both roles, it keeps the press.
        if (gesture.dragged && gesture.dragged != gesture.pressed)
            Tell(std::exchange(gesture.pressed, nullptr), &PointerListener::OnPointerUp, event);
        Tell(gesture.dragged, &DragListener::OnDragBegin, event);
    }
    // Tell alone would reach an object of a covered game; this check holds moves back from it,
    // though it still hears the end.
    if (event.dragging && event.delta != Vec2(0.0f) && gesture.dragged && gesture.dragged->IsLive())
        Tell(gesture.dragged, &DragListener::OnDrag, event);
}

void PointerRouter::End(const Gesture& gesture, bool cancelled) {
    // Worked out before OnPointerUp, whose listeners may change what lies under the touch. The
    // objects that listen are compared, not what was hit, so a press on one child of a button and
    // a release on another still click.
    const bool clicked =
        !cancelled && gesture.pressed && gesture.pressed == Pointer::ListenerAt(gesture.event.position);
    Tell(gesture.pressed, &PointerListener::OnPointerUp, gesture.event);
    if (clicked && gesture.pressed->IsLive())
        Tell(gesture.pressed, &PointerListener::OnPointerClick, gesture.event);
    // Pairs with OnDragBegin: a touch that never passed the threshold gets no OnDragEnd.
    if (gesture.event.dragging)
        Tell(gesture.dragged, &DragListener::OnDragEnd, gesture.event);
}

bool PointerRouter::WasTaken(int touchId) const {
    // The answer lasts as long as the gesture, which Route erases when the touch ends.
    const auto gesture = std::ranges::find(m_Gestures, touchId, [](const Gesture& g) { return g.event.touchId; });
    return gesture != m_Gestures.end() && gesture->taken;
}

void PointerRouter::RouteWheel() {
    if (Input::Wheel() == 0.0f)
        return;
    // Unlike a touch, the wheel climbs on past listeners that are switched off or do not use it.
    // The first to use it ends the search, and the turn is zeroed for whoever reads it later.
    for (SceneObject* object = HitTestWidgets(Input::PointerPosition()); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* listener = AsListener<DragListener>(*component);
            if (listener && IsInteractable(*object) && listener->OnWheel(Input::Wheel())) {
                Local<InputState>().ConsumeWheel();
                return;
            }
        }
    }
}

SceneObject* Pointer::WidgetAt(Vec2 position) {
    return HitTestWidgets(position);
}

SceneObject* Pointer::ObjectAt(Vec2 position) {
    return Land(position).object;
}

SceneObject* Pointer::ListenerAt(Vec2 position) {
    return FindListener<PointerListener>(ObjectAt(position));
}

bool Pointer::IsTakenAt(Vec2 position) {
    return Land(position).taken;
}

bool Pointer::WasTaken(const Touch& touch) {
    return Local<PointerRouter>().WasTaken(touch.id);
}

} // namespace plink
