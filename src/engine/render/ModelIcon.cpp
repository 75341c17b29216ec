/*
 * Renders a model into a square bitmap and draws a dark line around it. The view is fitted to the
 * model's vertices with room left for the line, the renderer draws a list that holds just this
 * model, and the outline is worked out from the alpha of the result. MakeModelIcon wraps all this
 * in a function that the picture holds for later.
 */
#include "engine/render/ModelIcon.h"

#include "engine/assets/Models.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace plink {
namespace {

constexpr Pixel kOutlineColor{0x4A, 0x2E, 0x14, 255};
constexpr int kClearPixels = 2;

// The closest view without perspective that holds every vertex, with a margin given as a fraction of the picture.
View FitView(const Model& model, Quat rotation, float margin) {
    // The box starts inside out, so the first vertex sets both corners.
    Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const ModelVertex& vertex : model.vertices) {
        const Vec3 seen =
            glm::conjugate(rotation) * Vec3(model.joints[vertex.joint].toModel * Vec4(vertex.position, 1.0f));
        box = {glm::min(box.min, seen), glm::max(box.max, seen)};
    }
    // The margin is taken off both sides: a box 2 units across with a margin of 0.1 gives 1 / 0.8
    // = 1.25, and the model fills 80% of the picture.
    const float half = 0.5f * std::max(box.Size().x, box.Size().y) / (1.0f - 2.0f * margin);
    // From far away, because the shading takes the eye to be a point.
    const float distance = 10.0f * glm::length(box.Size());
    // The eye stands ten box diagonals from the middle and the depth range runs from eight to
    // twelve. The box reaches at most half a diagonal from its middle, so nothing is cut off.
    return {rotation * (box.Center() - kForward * distance), rotation,
            glm::ortho(-half, half, -half, half, 0.8f * distance, 1.2f * distance)};
}

// How much of the pixel lies within the width of something drawn, from 0 to 1.
float OutlineCoverage(const Bitmap& bitmap, int x, int y, int width) {
    float coverage = 0.0f;
    for (int v = std::max(y - width, 0); v <= std::min(y + width, bitmap.height - 1) && coverage < 1.0f; ++v)
        for (int u = std::max(x - width, 0); u <= std::min(x + width, bitmap.width - 1); ++u)
            if (const std::uint8_t alpha = bitmap.At(u, v).a)
                coverage = std::max(coverage, float(width) + float(alpha) / 255.0f - glm::length(Vec2(u - x, v - y)));
    return std::min(coverage, 1.0f);
}

Bitmap Outlined(const Bitmap& bitmap, int width) {
    // Coverage is read from the untouched source while the copy is written; otherwise the line
    // would grow out of itself.
    Bitmap result = bitmap;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel& front = bitmap.At(x, y);
            if (front.a == 255)
                continue;
            // The model's colour is laid over the line's by its own alpha, so half covered edge
            // pixels blend into the line and not into the background.
            const auto over = [&](int line, int model) { return std::uint8_t(line + (model - line) * front.a / 255); };
            result.At(x, y) = {over(kOutlineColor.r, front.r), over(kOutlineColor.g, front.g),
                               over(kOutlineColor.b, front.b),
                               std::uint8_t(255.0f * OutlineCoverage(bitmap, x, y, width))};
        }
    }
    return result;
}

} // namespace

Bitmap RenderModelIcon(const ModelRef& model, const IconStyle& style) {
    // Without vertices the box in FitView would stay inside out.
    if (!model || model->vertices.empty())
        return {};
    DrawList list;
    list.Reset(Vec2(float(style.size)));
    list.m_View = FitView(*model, FromEuler({style.pitch, style.yaw, 0.0f}),
                          float(style.outline + kClearPixels) / float(style.size));
    list.AddModel(*model, Mat4(1.0f));
    const Bitmap bitmap = Renderer::DrawToBitmap(list);
    return style.outline > 0 ? Outlined(bitmap, style.outline) : bitmap;
}

Picture MakeModelIcon(std::string pictureName, std::string modelName, ModelVariant variant, IconStyle style) {
    if (!Models::Exists(modelName))
        return {};
    return {std::move(pictureName), glm::ivec2(style.size),
            [modelName = std::move(modelName), variant = std::move(variant), style] {
                return RenderModelIcon(Models::Find(modelName, variant), style);
            }};
}

} // namespace plink
