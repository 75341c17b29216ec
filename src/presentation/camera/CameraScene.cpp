/*
 * Puts together the camera object and what hangs on it, once, when the scene is built. The lens
 * and the camera manager share one length, the home view's distance, so the field of view worked
 * out in the lens fits the place where the manager starts. The weather effects are children of the
 * camera and so move with it; each is made hidden and handed to the effects manager together with
 * its skin.
 */
#include "presentation/camera/CameraScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utilities/EnumNames.h"
#include "presentation/camera/CameraFXManager.h"
#include "presentation/camera/LODManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/shaders/Building_ShaderController.h"
#include "presentation/shaders/Scene_ShaderControlManager.h"

namespace plink {

namespace {

// World units across the screen at the home view's anchor: the island and a little sky.
constexpr float kHomeViewWidth = 16.5f;
// The home width holds only at this distance from the camera: at half of it, 12.5 units, the same
// lens takes in 8.25 units across.
constexpr float kHomeViewLength = 25.0f;
constexpr Vec3 kHomeAnchor{0.0f, 1.0f, 0.0f};
// Level with the anchor: any lower and a drag would take the view under the island, to look up through its rock.
constexpr float kLowestTilt = 0.0f;

// Holds the width of the view whatever the shape of the screen, so that the island always fills it.
class FixedWidthLens : public Component {
public:
    explicit FixedWidthLens(Camera& camera) : m_Camera(camera) {}

    // Sets the angle at once, so that the camera does not wait for the next frame to have it.
    void OnCreate() override { OnFrame(); }
    // The angle is worked out anew each frame, so a resized or turned screen needs no notice. At
    // 1600 by 900 half the height is 8.25 * 900 / 1600 = 4.64 units, which at 25 units gives about
    // 21 degrees; at 900 by 1600 it is 14.67 units and about 61 degrees.
    void OnFrame() override {
        const float halfHeight = 0.5f * kHomeViewWidth * Screen::Size().y / Screen::Size().x;
        m_Camera->m_FieldOfView = 2.0f * std::atan(halfHeight / kHomeViewLength) * kRadiansToDegrees;
    }

private:
    Handle<Camera> m_Camera;
};

struct Weather {
    IslandSkinEnum skin;
    std::vector<Color> colors;
    // Particles live 3 to 5 seconds, so 40 a second keeps about 160 in the air.
    float particlesPerSecond;
    // Negative for what rises.
    float gravity;
};

void AddWeather(SceneObject& camera) {
    const Weather kinds[] = {
        {IslandSkinEnum::WINTER, {kWhite}, 40.0f, 0.5f},
        {IslandSkinEnum::SPRING, {Color::Hex(0xFFB7D5), Color::Hex(0xFFE3EE)}, 18.0f, 0.35f},
        {IslandSkinEnum::AUTUMN, {Color::Hex(0xF08A2B), Color::Hex(0xD9532C), Color::Hex(0xF5C542)}, 14.0f, 0.45f},
        {IslandSkinEnum::LAVA, {Color::Hex(0xFF7A2E), Color::Hex(0xFFC533)}, 20.0f, -0.4f},
    };
    auto& manager = camera.Add<CameraFXManager>();
    for (const Weather& kind : kinds) {
        SceneObject& effect = camera.AddChild("Weather_" + std::string(NameOf(kind.skin)));
        // Shifts the box against the drift: snow, with gravity 0.5, starts from a box 1.5 units
        // higher, and embers, with -0.4, from one 1.2 units lower.
        effect.SetLocalPosition({0.0f, kind.gravity * 3.0f, 9.0f});
        effect.SetActive(false);
        effect.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                    .rate = kind.particlesPerSecond,
                                                    .shape = EmitterShape::Box,
                                                    .spread = 180.0f,
                                                    .box = {8.0f, 13.0f, 8.0f},
                                                    .lifetime = {3.0f, 5.0f},
                                                    .speed = {0.2f, 0.5f},
                                                    .size = {0.07f, 0.15f},
                                                    .colors = kind.colors,
                                                    .gravity = kind.gravity,
                                                    .drag = 0.4f,
                                                    .opacityOverLife = {0.0f, 1.0f, 1.0f, 1.0f, 0.0f}});
        manager.m_FXSettings.push_back({kind.skin, effect});
    }
}

} // namespace

void AddCamera(SceneObject& root) {
    Building_ShaderController::RegisterShaders();
    root.AddChild("LODManager").Add<LODManager>();
    root.AddChild("Scene_ShaderControlManager").Add<Scene_ShaderControlManager>();

    SceneObject& object = root.AddChild("Camera");
    // The inner call runs first, so the camera exists before the lens takes its handle to it.
    object.Add<FixedWidthLens>(object.Add<Camera>());
    object.Add<AudioListener>();
    auto& camera = object.Add<PlinkCameraManager>();
    camera.m_DefaultCameraViewVectorLength = kHomeViewLength;
    // Default and current anchor start out equal, so the view opens at home.
    camera.m_DefaultCameraAnchor = camera.m_CurrentCameraAnchor = kHomeAnchor;
    camera.m_DefaultMinTiltAngle = kLowestTilt;
    camera.m_DeviceCameraZoomSpeed = 0.0015f;
    camera.m_ZoomLerpSpeed = 6.0f;
    camera.m_InputSensitivityModifier = 0.04f;
    AddWeather(object);
}

} // namespace plink
