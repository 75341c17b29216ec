#include "presentation/effects/FloatingTextFXScript.h"

#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextBlock.h"

#include <ranges>

namespace plink {

namespace {

// Between two texts, in canvas units.
constexpr float kGap = 6.0f;
// Pixels beyond an edge, so that rounding cannot leave two texts touching.
constexpr float kNudge = 0.5f;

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

Rect Moved(Rect rect, float up) {
    rect.min.y += up;
    rect.max.y += up;
    return rect;
}

Rect Grown(Rect rect, float margin) {
    return {rect.min - margin, rect.max + margin};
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

void FloatingTextFXScript::ArrangeAll() {
    auto& [texts, taken] = Local<Arrangement>();
    const auto running = RunningSet<FloatingTextFXScript>::All();
    texts.assign(running.begin(), running.end());
    std::erase_if(texts, [](const FloatingTextFXScript* text) { return text->IsDestroyRequested(); });
    std::ranges::sort(texts, {}, &FloatingTextFXScript::m_Birth);
    taken.clear();
    for (FloatingTextFXScript* text : texts) {
        text->KeepToLargestSize();
        if (const std::optional<Rect> shown = text->ShownRect())
            taken.push_back(text->MoveClearOf(taken, *shown));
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

Rect FloatingTextFXScript::MoveClearOf(std::span<const Rect> taken, Rect shown) {
    const Camera* camera = MainCamera();
    const float gap = kGap * Canvas::PixelsPerUnit();
    const auto blocking = [&](const Rect& rect) {
        return std::ranges::find_if(taken, [&](const Rect& other) { return Grown(other, gap).Overlaps(rect); });
    };
    // Each step goes past one of them for good, always the same way, so there are at most as many steps as them.
    float moved = 0.0f;
    float way = 0.0f;
    for (std::size_t step = 0; step <= taken.size(); ++step) {
        const Rect rect = Moved(shown, moved);
        const auto blocker = blocking(rect);
        if (blocker == taken.end())
            break;
        if (way == 0.0f)
            way = rect.Center().y >= blocker->Center().y ? 1.0f : -1.0f;
        moved += way > 0.0f ? blocker->max.y + gap - rect.min.y + kNudge : blocker->min.y - gap - rect.max.y - kNudge;
    }
    const float pixels = camera ? PixelsPerWorldUnit(*camera, Owner().Position()) : 0.0f;
    if (moved == 0.0f || pixels <= 0.0f)
        return shown;
    Owner().SetPosition(Owner().Position() + camera->Owner().Up() * (moved / pixels));
    return Moved(shown, moved);
}

} // namespace plink
