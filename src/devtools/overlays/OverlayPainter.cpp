/*
 * Puts labels, boxes and wire spheres into an ImGui draw list, converting the engine's points and
 * colours on the way. World positions pass through Project, which turns the camera's upward y into
 * pixels from the top.
 */
#include "devtools/overlays/OverlayPainter.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <imgui.h>

namespace plink {
namespace {

constexpr int kCircleSegments = 48;

ImVec2 ToPoint(Vec2 point) {
    return {point.x, point.y};
}

ImU32 ToPacked(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

} // namespace

std::optional<Vec2> OverlayPainter::Project(Vec3 worldPoint) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(worldPoint);
    if (point.z < camera->m_NearPlane)
        return std::nullopt;
    return Vec2(point.x, Screen::Size().y - point.y);
}

void OverlayPainter::Label(Vec2 topLeft, Color color, std::string_view text) {
    m_List.AddText(ToPoint(topLeft), ToPacked(color), text.data(), text.data() + text.size());
}

void OverlayPainter::Box(Vec2 topLeft, Vec2 size, Color color) {
    m_List.AddRectFilled(ToPoint(topLeft), ToPoint(topLeft + size), ToPacked(color));
}

void OverlayPainter::WireSphere(Vec3 centre, float radius, Color color) {
    // Each spoke stands at right angles to its axis, so turning it sweeps a full circle.
    for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
        std::optional<Vec2> last;
        // There are 49 points for 48 lines of 7.5 degrees; the last, at 360, meets the first and
        // closes the circle.
        for (int step = 0; step <= kCircleSegments; ++step) {
            const auto next =
                Project(centre + AngleAxis(360.0f * float(step) / kCircleSegments, axis) * spoke * radius);
            if (last && next)
                m_List.AddLine(ToPoint(*last), ToPoint(*next), ToPacked(color));
            // An empty point is kept too, so no line is drawn across a gap.
            last = next;
        }
    }
}

} // namespace plink
