/*
 * Fits screen canvases to the screen and projects labels in the world onto it. FollowAnchors sets
 * a root canvas's scale and frame. PlaceOnScreen works out a label's matrix and moves it clear of
 * the areas that the game's source reports. Drawing and hit testing go through the same
 * WidgetWalk, so that touches follow what is shown.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunningSet.h"
#include "engine/ui/PlaneTransform.h"
#include "engine/ui/ScreenRoom.h"
#include "engine/ui/WidgetWalk.h"

#include <glm/gtc/matrix_transform.hpp>

namespace plink {

namespace {

// Between a label in the world and what shows over the world, in canvas units.
constexpr float kLabelGap = 8.0f;

struct CanvasCounter {
    int created = 0;
};

struct AreasOverWorld {
    Canvas::AreaSource source = nullptr;
    // The source may ask where widgets show; meanwhile the labels stand at their objects.
    bool gathering = false;
};

} // namespace

Canvas::Canvas() {
    m_IsCanvas = true;
}

// The nearest canvas above that has a sort order decides; those without one are passed over, and
// with none it is 0.
int Canvas::SortOrderAbove() const {
    for (const Widget* above = ParentWidget(); above; above = above->ParentWidget())
        if (const auto* canvas = dynamic_cast<const Canvas*>(above); canvas && canvas->m_SortOrder)
            return *canvas->m_SortOrder;
    return 0;
}

void Canvas::SetInWorld(Vec2 size, float worldUnitsPerUnit) {
    m_WorldUnitsPerUnit = worldUnitsPerUnit;
    Owner().SetLocalScale(worldUnitsPerUnit);
    m_Placement = At::Center(size.x, size.y);
    FollowAnchors();
}

void Canvas::KeepLabelsInWorldClearOf(AreaSource source) {
    Local<AreasOverWorld>().source = source;
}

void Canvas::AddAreasOverWorld(std::vector<Rect>& areas) {
    AreasOverWorld& over = Local<AreasOverWorld>();
    // Without the second test, a source that asks for a label's Projection would lead back here
    // and call itself without end.
    if (!over.source || over.gathering)
        return;
    over.gathering = true;
    over.source(areas);
    over.gathering = false;
}

float Canvas::PixelsPerUnit() {
    // A screen 540 pixels wide gives 0.5. The lower bound keeps the result above zero, since
    // ScreenSizeInUnits divides by it.
    return std::max(Screen::Size().x, 1.0f) / kWidth;
}

Vec2 Canvas::ScreenSizeInUnits() {
    return {kWidth, Screen::Size().y / PixelsPerUnit()};
}

void Canvas::OnCreate() {
    m_Sequence = Local<CanvasCounter>().created++;
    Widget::OnCreate();
}

void Canvas::OnEnable() {
    RunningSet<Canvas>::Join(this);
    Widget::OnEnable();
}

void Canvas::OnDisable() {
    RunningSet<Canvas>::Leave(this);
}

// So that the objects' positions are up to date in a run that never draws.
void Canvas::OnAfterAnimation() {
    UpdateLayout();
}

void Canvas::FollowAnchors() {
    // Labels and nested canvases are placed like other widgets; only a root canvas on the screen
    // takes its scale and size from the screen.
    if (IsInWorld() || ParentWidget()) {
        Widget::FollowAnchors();
        return;
    }
    if (Owner().LocalScale().x != PixelsPerUnit())
        Owner().SetLocalScale(PixelsPerUnit());
    // The point is in pixels but the size in canvas units, which the scale set above turns into
    // pixels.
    SetFrame(Screen::Size() * m_Placement.pivot, ScreenSizeInUnits());
}

std::optional<Canvas::ScreenPlace> Canvas::PlaceOnScreen(std::span<const Rect> areasOverWorld) const {
    const Mat4 identity(1.0f);
    if (!IsInWorld())
        return ScreenPlace{identity};
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Vec3 position = Owner().Position();
    const Vec3 onScreen = camera->WorldToScreenPoint(position);
    if (onScreen.z < camera->m_NearPlane)
        return std::nullopt;

    // How many pixels one world unit covers at the object's distance, measured along the camera's
    // up direction.
    const float pixelsPerWorldUnit = camera->WorldToScreenPoint(position + camera->Owner().Up()).y - onScreen.y;
    // Read from right to left: moves the object to the origin, undoes its rotation so that the
    // label faces the viewer, scales world units to pixels and moves it to its screen point.
    const Mat4 atObject = glm::translate(identity, onScreen) * glm::scale(identity, Vec3(pixelsPerWorldUnit)) *
                          glm::mat4_cast(glm::conjugate(Owner().Rotation())) * glm::translate(identity, -position);
    if (m_PlacesItself || areasOverWorld.empty())
        return ScreenPlace{atObject};
    const Rect shown = PlaneTransform(atObject * Owner().WorldMatrix()).BoundsOf(m_Rect);
    const bool under = std::ranges::any_of(areasOverWorld, [&](const Rect& area) { return area.Overlaps(shown); });
    if (!under)
        return ScreenPlace{atObject};
    const std::optional<Vec2> shift =
        ShortestClearingShift(areasOverWorld, shown, kLabelGap * PixelsPerUnit(), Screen::Size());
    // Any farther, and it would no longer read as the label of its object.
    if (!shift || glm::any(glm::greaterThan(glm::abs(*shift), shown.Size())))
        return ScreenPlace{atObject, true};
    return ScreenPlace{glm::translate(identity, Vec3(*shift, 0.0f)) * atObject};
}

std::optional<Mat4> Canvas::Projection() const {
    std::vector<Rect> areas;
    // The areas are gathered only for a label that would move because of them.
    if (IsInWorld() && !m_PlacesItself)
        AddAreasOverWorld(areas);
    const std::optional<ScreenPlace> place = PlaceOnScreen(areas);
    // The covered flag is dropped here, so a covered label still has a projection.
    return place ? std::optional(place->projection) : std::nullopt;
}

void DrawCanvases(DrawList& list) {
    WidgetWalk::Run([&list](const WidgetWalk::Visit& visit) { visit.Draw(list); });
}

SceneObject* HitTestWidgets(Vec2 screenPosition) {
    SceneObject* topmost = nullptr;
    WidgetWalk::Run([&topmost, screenPosition](const WidgetWalk::Visit& visit) {
        // The walk goes from back to front, so each later hit replaces the one before and the last
        // is topmost.
        if (visit.IsHitAt(screenPosition))
            topmost = &visit.GetWidget().Owner();
    });
    return topmost;
}

} // namespace plink
