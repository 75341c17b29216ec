#include "presentation/effects/FloatingTextFXScript.h"

#include "engine/core/Local.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRoom.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextBlock.h"

#include <ranges>

namespace plink {

namespace {

// Between two texts, in canvas units.
constexpr float kGap = 6.0f;

struct Births {
    std::uint64_t count = 0;
};

// Kept from one frame to the next, so that arranging the texts allocates nothing once they have grown.
struct Arrangement {
    std::vector<FloatingTextFXScript*> texts;
    std::vector<Rect> taken;
};

const Camera* MainCamera() {
    const Camera* camera = Camera::Main();
    return camera && camera->IsRunning() ? camera : nullptr;
}

// Screen pixels for a world unit at the point, up the screen. Zero behind the camera.
float PixelsPerWorldUnit(const Camera& camera, Vec3 point) {
    const Vec3 at = camera.WorldToScreenPoint(point);
    if (at.z < camera.m_NearPlane)
        return 0.0f;
    return camera.WorldToScreenPoint(point + camera.Owner().Up()).y - at.y;
}

Rect Moved(Rect rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

Rect Moved(Rect rect, float up) {
    rect.min.y += up;
    rect.max.y += up;
    return rect;
}

// How far the rectangle must go to stand whole inside the screen, its margin kept, or as near that as it can.
Vec2 IntoScreen(const Rect& shown, float margin) {
    const Vec2 screen = Screen::Size();
    Vec2 moved{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (shown.min[axis] < margin)
            moved[axis] = margin - shown.min[axis];
        else if (shown.max[axis] > screen[axis] - margin)
            moved[axis] = std::max(margin - shown.min[axis], screen[axis] - margin - shown.max[axis]);
    }
    return moved;
}

} // namespace

void FloatingTextFXScript::SetText(std::string_view text) {
    ChangeText(text);
    m_TextLabel->SetOpacity(1.0f);
    m_TimeElapsed = 0.0f;
    m_Birth = ++Local<Births>().count;
}

void FloatingTextFXScript::SetText(std::string_view text, bool) {
    SetText(text);
    Owner().SetLocalPosition(Vec3(0.0f));
    Owner().SetActive(true);
}

void FloatingTextFXScript::ChangeText(std::string_view text) {
    m_TextLabel->SetText(text);
}

void FloatingTextFXScript::OnEnable() {
    RunningSet<FloatingTextFXScript>::Join(this);
    // It keeps clear of the HUD by itself, and of the texts before it.
    if (auto* canvas = m_TextLabel ? dynamic_cast<Canvas*>(m_TextLabel->ParentWidget()) : nullptr)
        canvas->SetPlacesItself();
}

void FloatingTextFXScript::OnDisable() {
    RunningSet<FloatingTextFXScript>::Leave(this);
}

// It rises up the screen, whichever way the camera looks, and as slowly there as it is small.
void FloatingTextFXScript::OnFrame() {
    if (const Camera* camera = MainCamera()) {
        const float rise = m_FloatSpeed * Owner().LocalScale().y * Time::Delta();
        Owner().SetPosition(Owner().Position() + camera->Owner().Up() * rise);
    }
    m_TextLabel->SetOpacity(1.0f - m_TimeElapsed / m_Lifetime);
    if (m_TimeElapsed >= m_Lifetime) {
        m_IsAlive = false;
        m_TimeElapsed = 0.0f;
        Owner().SetActive(false);
    }
    m_TimeElapsed += Time::Delta();
}

std::optional<Rect> FloatingTextFXScript::ShownRect() const {
    const Camera* camera = MainCamera();
    if (!camera || !Owner().IsActive() || PixelsPerWorldUnit(*camera, Owner().Position()) <= 0.0f)
        return std::nullopt;
    if (Widget* canvas = m_TextLabel->ParentWidget())
        canvas->UpdateLayout();
    const Rect rect = m_TextLabel->ScreenRect();
    return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

std::optional<float> FloatingTextFXScript::ShownLetterHeight() const {
    const std::optional<Rect> shown = ShownRect();
    const float height = m_TextLabel->LocalRect().Size().y;
    if (!shown || height <= 0.0f)
        return std::nullopt;
    return m_TextLabel->Block().FontSize() * shown->Size().y / height;
}

// Each text comes whole inside the screen, then goes up or down past what it would overlap there: the nearer way,
// unless that leaves the screen.
void FloatingTextFXScript::ArrangeAll() {
    auto& [texts, taken] = Local<Arrangement>();
    const auto running = RunningSet<FloatingTextFXScript>::All();
    texts.assign(running.begin(), running.end());
    std::erase_if(texts, [](const FloatingTextFXScript* text) { return text->IsDestroyRequested(); });
    std::ranges::sort(texts, {}, &FloatingTextFXScript::m_Birth);
    taken.clear();
    if (texts.empty())
        return;
    Canvas::AddAreasOverWorld(taken);
    const float gap = kGap * Canvas::PixelsPerUnit();
    const float margin = kEdgeMargin * Canvas::PixelsPerUnit();
    for (FloatingTextFXScript* text : texts) {
        text->KeepToLargestSize();
        const std::optional<Rect> shown = text->ShownRect();
        if (!shown)
            continue;
        const Rect inside = text->MoveOnScreen(*shown, IntoScreen(*shown, margin));
        float up = ClearingMove(taken, inside, gap, 1, 0.0f);
        if (up != 0.0f && IntoScreen(Moved(inside, up), margin).y != 0.0f) {
            const float otherWay = ClearingMove(taken, inside, gap, 1, up > 0.0f ? -1.0f : 1.0f);
            if (IntoScreen(Moved(inside, otherWay), margin).y == 0.0f)
                up = otherWay;
        }
        Rect placed = text->MoveOnScreen(inside, {0.0f, up});
        // Where nothing is free, it stays whole on the screen all the same.
        placed = text->MoveOnScreen(placed, {0.0f, IntoScreen(placed, margin).y});
        taken.push_back(placed);
    }
}

// Nothing else scales the object, so its size at a scale of 1 is what shows divided by that scale.
void FloatingTextFXScript::KeepToLargestSize() {
    const float scale = Owner().LocalScale().y;
    const std::optional<float> letters = ShownLetterHeight();
    if (!letters || *letters <= 0.0f || scale <= 0.0f)
        return;
    const float fullSize = *letters / scale;
    const float largest = m_MaxLetterHeight * Canvas::PixelsPerUnit();
    Owner().SetLocalScale(fullSize > largest ? largest / fullSize : 1.0f);
}

Rect FloatingTextFXScript::MoveOnScreen(Rect shown, Vec2 pixels) {
    const Camera* camera = MainCamera();
    const float perUnit = camera ? PixelsPerWorldUnit(*camera, Owner().Position()) : 0.0f;
    if (pixels == Vec2(0.0f) || perUnit <= 0.0f)
        return shown;
    const SceneObject& view = camera->Owner();
    Owner().SetPosition(Owner().Position() + (view.Right() * pixels.x + view.Up() * pixels.y) / perUnit);
    return Moved(shown, pixels);
}

} // namespace plink
