#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace plink {

inline constexpr Color kDaySkyTop = Color::Hex(0x5DB9F5);
inline constexpr Color kDaySkyBottom = Color::Hex(0xDFF4FF);

// Looks along its object's forward axis and fills the screen. Screen points are pixels from the bottom left and
// viewport points are fractions of the screen; the z of both is the depth in front of the camera.
class Camera : public Component {
public:
    // The running camera that was enabled last, or null.
    static Camera* Main();

    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    View GetView() const;

    // From the bottom of the screen to its top, in degrees.
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    // Half of the height that an orthographic camera sees.
    float m_OrthographicSize = 5.0f;
    float m_NearPlane = 0.3f;
    float m_FarPlane = 500.0f;
    // The sky, from the top of the screen to its bottom.
    Color m_SkyTop = kDaySkyTop;
    Color m_SkyBottom = kDaySkyBottom;
    // Whether the labels in the world (Canvas::SetInWorld) show in its view and take touches there. Those that do not
    // go on running, and come back as they then are.
    bool m_ShowsLabelsInWorld = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 HalfExtentAt(float depth) const;
};

} // namespace plink
