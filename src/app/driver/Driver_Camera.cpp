#include "app/driver/Driver.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "world/skins/IslandHeadManager.h"
#include "world/tiles/Global_TilePoolManager.h"

#include <fmt/format.h>

#include <ostream>

namespace plink {

namespace {

// Of the island's tiles, the share whose middles must show for the island to be in view. At the home view all of
// them do; a view pressed against the head or looking up at it shows few.
constexpr float kLeastTilesShown = 0.5f;

const char* ModeName(PlinkCameraManager::CameraMode mode) {
    using enum PlinkCameraManager::CameraMode;
    switch (mode) {
    case STATIC:
        return "STATIC";
    case PICTURE:
        return "PICTURE";
    case FOLLOW:
        return "FOLLOW";
    case ZOOM:
        return "ZOOM";
    case EDIT:
        return "EDIT";
    }
    return "?";
}

// Where the island camera stands and what it shows, in fractions of the screen from its top left.
struct CameraView {
    PlinkCameraManager::CameraMode mode;
    float yaw, tilt, distance;
    // The box around the head's corners; the head is whole on the screen when it lies inside 0..1 on both axes.
    Rect head;
    bool headInFront;
    bool inHead;
    float tilesShown;
};

// A point in front of the camera, as a fraction of the screen from its top left.
std::optional<Vec2> OnScreen(const Camera& camera, Vec3 world) {
    const Vec3 viewport = camera.WorldToViewportPoint(world);
    if (viewport.z <= camera.m_NearPlane)
        return std::nullopt;
    return Vec2(viewport.x, 1.0f - viewport.y);
}

CameraView LookAtCamera() {
    if (!PlinkCameraManager::HasInstance() || !Camera::Main() || !IslandHeadManager::HasInstance() ||
        !IslandHeadManager::Instance()->m_IslandHeadMeshRenderer)
        throw CommandFailure("the island is not loaded");
    const PlinkCameraManager& manager = *PlinkCameraManager::Instance();
    const Camera& camera = *Camera::Main();
    const SceneObject& eye = camera.Owner();
    const Vec3 forward = eye.Forward();

    CameraView view{};
    view.mode = manager.m_CameraMode;
    view.yaw = eye.Euler().y;
    view.tilt = std::asin(std::clamp(-forward.y, -1.0f, 1.0f)) * kRadiansToDegrees;
    view.distance = glm::distance(eye.Position(), manager.m_CurrentCameraAnchor);

    const MeshRenderer& head = *IslandHeadManager::Instance()->m_IslandHeadMeshRenderer;
    const Bounds box = head.GetModel()->bounds;
    const Mat4 world = head.Owner().WorldMatrix();
    const Vec3 local(glm::inverse(world) * Vec4(eye.Position(), 1.0f));
    view.inHead = glm::all(glm::greaterThan(local, box.min)) && glm::all(glm::lessThan(local, box.max));
    view.headInFront = true;
    view.head = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const auto shown = OnScreen(camera, Vec3(world * Vec4(point, 1.0f)));
        if (!shown) {
            view.headInFront = false;
            continue;
        }
        view.head.min = glm::min(view.head.min, *shown);
        view.head.max = glm::max(view.head.max, *shown);
    }

    int tiles = 0;
    int shownTiles = 0;
    if (Global_TilePoolManager::HasInstance()) {
        for (const SceneObject* tile : Global_TilePoolManager::Instance()->m_ActiveTiles) {
            ++tiles;
            const auto shown = OnScreen(camera, tile->Position());
            shownTiles += shown && shown->x >= 0.0f && shown->x <= 1.0f && shown->y >= 0.0f && shown->y <= 1.0f;
        }
    }
    view.tilesShown = tiles > 0 ? float(shownTiles) / float(tiles) : 0.0f;
    return view;
}

std::string Describe(const CameraView& view) {
    return fmt::format("{} yaw {:.1f} tilt {:.1f} distance {:.2f} head {:.2f},{:.2f} to {:.2f},{:.2f}{} tiles {:.0f}%",
                       ModeName(view.mode), view.yaw, view.tilt, view.distance, view.head.min.x, view.head.min.y,
                       view.head.max.x, view.head.max.y, view.headInFront ? "" : " (partly behind)",
                       view.tilesShown * 100.0f);
}

} // namespace

void Driver::ShowCamera(const Command&) {
    m_Out << "camera " << Describe(LookAtCamera()) << '\n';
}

void Driver::ExpectCamera(const Command&) {
    const CameraView view = LookAtCamera();
    const bool headWhole = view.headInFront && view.head.min.x >= 0.0f && view.head.min.y >= 0.0f &&
                           view.head.max.x <= 1.0f && view.head.max.y <= 1.0f;
    if (view.inHead)
        throw CommandFailure("the camera is inside the head: " + Describe(view));
    if (view.tilt <= 0.0f)
        throw CommandFailure("the camera looks up at the island: " + Describe(view));
    if (!headWhole)
        throw CommandFailure("the head is not whole on the screen: " + Describe(view));
    if (view.tilesShown < kLeastTilesShown)
        throw CommandFailure("the island is not in view: " + Describe(view));
}

} // namespace plink
