/*
 * Works out what a player could see and press at this moment, and turns a target into a point to
 * touch. Widgets come from ListVisibleWidgets and 3D objects from the running colliders, while
 * Pointer tells what a touch at a point would meet. A search gathers the matches, probes points on
 * them, and scrolls if none can be reached as things stand. Nothing is kept between calls, so a
 * point holds for the current layout and goes stale once things move.
 */
#include "app/driver/Shown.h"

#include "hud/panels/UI_Panel.h"

#include "hud/PlayerUIManager.h"

#include "engine/core/Screen.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Widget.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>

#include <ostream>

namespace plink::Shown {

namespace {

// The last name must be the object's own. The climb then strikes names off from the back and
// passes over ancestors that do not match, so "Row/Buy" also fits a Buy with a Frame between it
// and the Row.
bool HasPath(const SceneObject& object, std::string_view path) {
    auto names = Strings::SplitViews(path, "/");
    if (names.back() != object.Name())
        return false;
    for (const SceneObject* above = &object; above && !names.empty(); above = above->Parent())
        if (above->Name() == names.back())
            names.pop_back();
    return names.empty();
}

bool Matches(const VisibleWidget& widget, const Command::Word& target) {
    if (!target.quoted)
        return HasPath(*widget.object, target.text);
    // A text broken over two lines still matches a target quoted on one line.
    return Strings::Contains(Strings::ReplaceAll(widget.text, "\n", " "), target.text);
}

// A quoted target finds no collider, as colliders show no text. Without a main camera the list is
// empty too, which lets callers project what they get through the camera unchecked.
std::vector<Collider*> CollidersNamed(const Command::Word& target) {
    std::vector<Collider*> colliders;
    for (Collider* collider : RunningSet<Collider>::All())
        if (!target.quoted && Camera::Main() && HasPath(collider->Owner(), target.text))
            colliders.push_back(collider);
    return colliders;
}

// The middle first, then around it, since something may cover a part.
template <class Reaches>
std::optional<Vec2> FindPointIn(const Rect& rect, Reaches reaches) {
    // Nine points are tried at most. A rect from 100,0 to 200,40 gives 150,20 first, then 125,20
    // and 175,20, and then the same three columns at heights 30 and 10. Points off the screen are
    // passed over before the probe is asked.
    const Rect screen{Vec2(0.0f), Screen::Size()};
    for (const float y : {0.5f, 0.75f, 0.25f})
        for (const float x : {0.5f, 0.25f, 0.75f})
            if (const Vec2 point = rect.min + rect.Size() * Vec2(x, y); screen.Contains(point) && reaches(point))
                return point;
    return std::nullopt;
}

// A touch there is the target's: it lands on a control that holds the target, or, for a listener that is no widget
// (a bubble in the world), on the target itself.
bool Reaches(const SceneObject& target, Vec2 point, const std::vector<VisibleWidget>& widgets) {
    const SceneObject* listener = Pointer::ListenerAt(point);
    if (!listener || !Pointer::IsTakenAt(point))
        return false;
    // A label inside a button counts as reached through the button, but a press that lands on some
    // other control does not, even where the target shows.
    if (const auto reached = std::ranges::find(widgets, listener, &VisibleWidget::object); reached != widgets.end())
        return reached->pressable && target.IsWithin(*listener);
    const SceneObject* landing = Pointer::ObjectAt(point);
    return landing && landing->IsWithin(target);
}

// The rect is read afresh from the widget, so the point is right after a scroll, although the list
// of widgets was made before it. Reaches takes only identity and pressability from that list, not
// positions.
std::optional<Vec2> PointOn(SceneObject& object, const std::vector<VisibleWidget>& widgets) {
    return FindPointIn(object.GetWidget()->ScreenRect(), [&](Vec2 point) { return Reaches(object, point, widgets); });
}

// Where the collider's box shows on the screen.
Rect ScreenRectOf(const Collider& collider) {
    const Bounds& box = collider.LocalBounds();
    // The rect starts inside out, so that the first corner sets both ends. The three bits of the
    // corner number pick the low or high side of each axis: corner 5 is high in x, low in y and
    // high in z. All eight are needed, since a turned box can have its extremes at any of them.
    // The caller must have made sure of a main camera.
    Rect rect{Vec2(1e9f), Vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
        const Vec2 point(Camera::Main()->WorldToScreenPoint(collider.Owner().ToWorldPoint(local)));
        rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    }
    return rect;
}

// Whether a press on the object would do anything now, such as a tile's outside edit mode would not.
bool TakesPresses(const SceneObject& object) {
    // The nearest object with a running listener decides, and one willing listener on it is
    // enough. If all its listeners decline, the climb stops there and a willing one further up
    // does not count. Listeners that are not running are ignored, so the climb goes on past them.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        bool listens = false;
        for (const auto& component : above->Components()) {
            const auto* listener = dynamic_cast<const PointerListener*>(component.get());
            if (listener && component->IsRunning()) {
                listens = true;
                if (listener->TakesPresses())
                    return true;
            }
        }
        if (listens)
            return false;
    }
    return false;
}

// The touch must land on the collider's owner itself. Unlike with widgets, a child object in front
// counts as cover.
std::optional<Vec2> PointOn(const Collider& collider) {
    if (!TakesPresses(collider.Owner()))
        return std::nullopt;
    return FindPointIn(ScreenRectOf(collider),
                       [&](Vec2 point) { return Pointer::ObjectAt(point) == &collider.Owner(); });
}

// A word is suspect if it holds an unfilled placeholder, or if it has more than five characters,
// an underscore and no small letters. "MAX_50" is reported, while "MAX_5" is short enough to pass.
bool LooksLikeAnId(std::string_view text) {
    return std::ranges::any_of(Strings::SplitViews(text, " \n"), [](std::string_view word) {
        const bool isPlaceholder = Strings::Contains(word, "{0") || Strings::Contains(word, "{1");
        return isPlaceholder || (word.size() > 5 && Strings::Contains(word, "_") && Strings::ToUpper(word) == word);
    });
}

} // namespace

// Being shown is enough here: a covered or disabled target still counts, so a true answer does not
// promise that TouchPoint will succeed.
bool Has(const Command::Word& target) {
    const auto matches = [&](const VisibleWidget& widget) { return Matches(widget, target); };
    return std::ranges::any_of(ListVisibleWidgets(), matches) || !CollidersNamed(target).empty();
}

// The name and the text must fit the same widget. 3D objects are not looked at.
bool HasWithText(const Command::Word& target, std::string_view text) {
    return std::ranges::any_of(ListVisibleWidgets(), [&](const VisibleWidget& widget) {
        return Matches(widget, target) && Strings::Contains(Strings::ReplaceAll(widget.text, "\n", " "), text);
    });
}

std::optional<Vec2> FindTouchPoint(const Command::Word& target) {
    const std::vector<VisibleWidget> widgets = ListVisibleWidgets(OutOfView::Include);
    // The candidates point into the list above, which must stay unchanged until the search ends.
    std::vector<const VisibleWidget*> candidates;
    for (const VisibleWidget& widget : widgets)
        if (Matches(widget, target))
            candidates.push_back(&widget);
    // For "Buy", a widget reading just "Buy" moves ahead of one reading "Buy all". The partition
    // is stable, so equals keep the order in which they were listed.
    std::ranges::stable_partition(candidates, [&](const VisibleWidget* widget) { return widget->text == target.text; });

    // The first pass leaves the screen as it is, so nothing scrolls while some candidate can be
    // reached already. The second brings the candidates into view one by one, and what it scrolled
    // stays so even if the search fails.
    for (const bool scroll : {false, true}) {
        for (const VisibleWidget* candidate : candidates) {
            if (scroll)
                ScrollIntoView(*candidate->object);
            if (auto point = PointOn(*candidate->object, widgets))
                return point;
        }
    }
    for (const Collider* collider : CollidersNamed(target))
        if (auto point = PointOn(*collider))
            return point;
    return std::nullopt;
}

Vec2 TouchPoint(const Command::Word& target) {
    if (const auto point = FindTouchPoint(target))
        return *point;
    // From here on the work is to explain the failure. The first matching widget settles the
    // message: it is covered if an unrelated widget lies at its middle, and otherwise it must be
    // refusing touches itself. A parent or child at that place is no cover.
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        if (!Matches(widget, target))
            continue;
        const SceneObject* cover = Pointer::WidgetAt(widget.rect.Center());
        if (cover && !cover->IsWithin(*widget.object) && !widget.object->IsWithin(*cover))
            throw CommandFailure(fmt::format("{} is covered by {}", target.text, cover->Path()));
        throw CommandFailure(target.text + " is disabled or takes no touches");
    }
    for (const Collider* collider : CollidersNamed(target))
        if (!TakesPresses(collider->Owner()))
            throw CommandFailure(target.text + " takes no touches now");
    throw CommandFailure(target.text + (Has(target) ? " is covered or off the screen" : " is not shown"));
}

// The outcome hangs on the order of the list: a widget that takes touches hides the pointer if it
// comes after it and contains its point. Widgets listed before the pointer count as lying beneath
// it.
std::optional<Vec2> FindPointer() {
    std::optional<Vec2> point;
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        if (widget.object->Name() == "ClickHere")
            point = Vec2(widget.object->Position());
        else if (point && widget.object->GetWidget()->TakesTouches() && widget.rect.Contains(*point))
            point.reset();
    }
    return point;
}

// The middle alone is tested, so a button covered there is left out even if its edge is free.
// FindTouchPoint, which tries nine points, may still find a place on it.
std::vector<Vec2> TouchPoints() {
    std::vector<Vec2> points;
    for (const VisibleWidget& widget : ListVisibleWidgets())
        if (widget.pressable && Pointer::ListenerAt(widget.rect.Center()) == widget.object)
            points.push_back(widget.rect.Center());
    return points;
}

std::vector<std::string> TextFaults() {
    std::vector<std::string> faults;
    for (const VisibleWidget& widget : ListVisibleWidgets(OutOfView::Include)) {
        // A widget gets one line at most, for the first fault that fits. Widgets scrolled out of
        // view are checked as well.
        const char* fault = LooksLikeAnId(widget.text) ? "shows a raw id"
                            : widget.overflows         ? "overflows"
                            : widget.breaksWord        ? "breaks a line inside a word"
                            : widget.cut               ? "is cut short"
                                                       : nullptr;
        if (fault)
            faults.push_back(fmt::format("{} {}: \"{}\"", widget.object->Path(), fault, widget.text));
    }
    // A floating message covers no button of the main screen and no open panel, unless it stands inside the top
    // panel's frame below its title for want of room elsewhere.
    if (!PlayerUIManager::HasInstance())
        return faults;
    const PlayerUIManager& hud = *PlayerUIManager::Instance();
    // The last of the shown areas is taken as the top panel.
    std::optional<UI_Panel::Area> top;
    if (UI_Panel::HasInstance())
        if (const auto panels = UI_Panel::Instance()->ShownAreas(); !panels.empty())
            top = panels.back();
    const auto describe = [](const Rect& rect) {
        return fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    };
    for (const Rect& message : hud.MessageRects())
        for (const Rect& area : hud.AreasForNoMessage()) {
            // Screen y grows upwards, so "below" means the message's upper edge is no higher than
            // the title's lower one. With a title from 600 to 660, a message ending at 600 passes
            // and one ending at 610 is a fault.
            const bool belowTopsTitle = top && area == top->frame && top->title && message.max.y <= top->title->min.y;
            if (message.Overlaps(area) && !belowTopsTitle)
                faults.push_back(fmt::format("a floating message at {} lies over a button or panel at {}",
                                             describe(message), describe(area)));
        }
    return faults;
}

void Dump(std::ostream& out) {
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
        // As in scripts: fractions of the screen from its top left.
        const Vec2 min = widget.rect.min / Screen::Size();
        const Vec2 max = widget.rect.max / Screen::Size();
        const bool covered = widget.pressable && Pointer::ListenerAt(widget.rect.Center()) != widget.object;
        out << fmt::format("{}/{} [{:.2f} {:.2f} {:.2f} {:.2f}]", widget.object->Parent()->Name(),
                           widget.object->Name(), min.x, 1.0f - max.y, max.x, 1.0f - min.y);
        if (!widget.text.empty())
            out << " \"" << Strings::ReplaceAll(widget.text, "\n", "\\n") << '"';
        // A widget that takes touches but does nothing with them still keeps them from what lies beneath. One whose
        // listener is no widget, such as a bubble's picture, is pressed all the same.
        const Vec2 middle = widget.rect.Center();
        const bool takes = !widget.pressable && Pointer::WidgetAt(middle) == widget.object;
        const SceneObject* listener = takes ? Pointer::ListenerAt(middle) : nullptr;
        const bool pressed = listener && !listener->GetWidget() && TakesPresses(*listener);
        out << (covered                       ? " covered"
                : widget.pressable || pressed ? " pressable"
                : takes                       ? " blocks"
                                              : "")
            << (widget.overflows ? " overflows" : "") << (widget.breaksWord ? " breaks a word" : "")
            << (widget.cut ? " cut" : "") << '\n';
    }
    // The 3D objects that take touches now, with where their touch shape shows.
    const Rect screen{Vec2(0.0f), Screen::Size()};
    for (const Collider* collider : RunningSet<Collider>::All()) {
        // Without a camera the rect stays empty and the object is skipped. Clipping to the screen
        // first spreads the probed points over the part that shows.
        const Rect rect = Camera::Main() ? ScreenRectOf(*collider).Intersection(screen) : Rect{};
        if (rect.IsEmpty() || !TakesPresses(collider->Owner()))
            continue;
        const SceneObject& object = collider->Owner();
        const bool reached =
            FindPointIn(rect, [&](Vec2 point) { return Pointer::ObjectAt(point) == &object; }).has_value();
        out << fmt::format("{}/{} [{:.2f} {:.2f} {:.2f} {:.2f}] 3d {}\n",
                           object.Parent() ? object.Parent()->Name() : "", object.Name(), rect.min.x / screen.max.x,
                           1.0f - rect.max.y / screen.max.y, rect.max.x / screen.max.x,
                           1.0f - rect.min.y / screen.max.y, reached ? "pressable" : "covered");
    }
}

} // namespace plink::Shown
