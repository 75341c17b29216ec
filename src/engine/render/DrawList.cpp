/*
 * Collects the models and quads of a frame in flat arrays, and counts what drawing them takes.
 * Each quad layer has its own stream, in which neighbouring quads share a batch while their
 * textures fit. A model adds one instance and a run of joint matrices. AddQuad and AddModel drop
 * what cannot show, while AddPosedModel adds without a test, so its caller can ask CanShow first.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Model.h"
#include "engine/render/ModelBatches.h"

namespace plink {
namespace {

// How far beyond its bounds at rest an animated model is expected to reach.
constexpr float kPoseAllowance = 1.5f;

// Clamps to the range of a byte: 0.5 gives 128, and anything above 1 gives 255.
std::uint8_t ToByte(float fraction) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive, so adding a half rounds it.
    return fraction > 0.0f ? std::uint8_t(std::min(fraction, 1.0f) * 255.0f + 0.5f) : 0;
}

Pixel ToPixel(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Tests the upright box around the corners, so a slanted quad may pass although only its box
// touches the screen.
bool ShowsOnScreen(const Quad& quad, Vec2 screenSize) {
    Rect box{Vec2(quad.corners[0]), Vec2(quad.corners[0])};
    for (const Vec3& corner : quad.corners)
        box = {glm::min(box.min, Vec2(corner)), glm::max(box.max, Vec2(corner))};
    return box.Intersection(quad.clip).Overlaps({Vec2(0.0f), screenSize});
}

} // namespace

Quad Quad::FromRect(const Rect& rect, const Rect& part) {
    return {.corners = {Vec3(rect.min, 0.0f), Vec3(rect.max.x, rect.min.y, 0.0f), Vec3(rect.max, 0.0f),
                        Vec3(rect.min.x, rect.max.y, 0.0f)},
            .uv = {part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)}};
}

Quad Quad::Around(Vec3 center, Vec3 right, Vec3 up, Color color) {
    return {.corners = {center - right - up, center + right - up, center + right + up, center - right + up},
            .color = color};
}

void QuadStream::Add(const Picture& picture, const Quad& quad) {
    const Picture::Region& region = picture.Place();
    // SlotFor may open a batch, so it has to run before the count of the last batch goes up below.
    // Doubling the outline width spreads 0 to 0.5 over the whole byte: 0.25 is stored as 128.
    Vertex vertex{.clip = quad.clip,
                  .color = ToPixel(quad.color),
                  .outlineColor = ToPixel(quad.outlineColor),
                  .style = {SlotFor(region.texture), std::uint8_t(quad.mode), ToByte(quad.outlineWidth * 2.0f), 0}};
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        vertex.position = quad.corners[i];
        // Maps the quad's uv into the picture's place in its texture: with a region from 64 to 96,
        // a uv of 0.5 gives texel 80.
        vertex.texel = region.texels.min + region.texels.Size() * quad.uv[i];
        m_Vertices.push_back(vertex);
    }
    ++m_Batches.back().quadCount;
}

void QuadStream::Clear() {
    m_Vertices.clear();
    m_Batches.clear();
}

std::uint8_t QuadStream::SlotFor(Texture* texture) {
    if (!m_Batches.empty()) {
        auto& textures = m_Batches.back().textures;
        for (std::uint8_t slot = 0; slot < kTexturesPerBatch; ++slot) {
            // Slots fill from the front, so reaching an empty one means that the batch does not
            // have this texture yet.
            if (!textures[slot])
                textures[slot] = texture;
            if (textures[slot] == texture)
                return slot;
        }
    }
    // A fifth texture opens a new batch. Earlier batches are not searched, since joining one would
    // change the order of drawing. The quad's vertices are not added yet, so QuadCount() is its
    // own index.
    m_Batches.push_back({QuadCount(), 0, {texture}});
    return 0;
}

void DrawList::Reset(Vec2 size) {
    m_Size = size;
    // Clearing a vector keeps its storage, which lets a list that is reused stop allocating.
    m_Instances.clear();
    m_Matrices.clear();
    for (QuadStream& stream : m_Quads)
        stream.Clear();
}

void DrawList::AddQuad(const Picture& picture, const Quad& quad, QuadLayer layer) {
    // Only the Screen layer holds pixels; the corners of the others are points in the world and
    // cannot be compared with the screen's size.
    if (quad.color.a <= 0.0f || (layer == QuadLayer::Screen && !ShowsOnScreen(quad, m_Size)))
        return;
    m_Quads[std::size_t(layer)].Add(picture, quad);
}

void DrawList::AddModel(const Model& model, const Mat4& toWorld, const Material& material) {
    if (!CanShow(m_View, model, toWorld))
        return;
    std::ranges::transform(model.joints, AddPosedModel(model, material).begin(),
                           [&](const ModelJoint& joint) { return toWorld * joint.toModel; });
}

std::span<Mat4> DrawList::AddPosedModel(const Model& model, const Material& material) {
    const std::size_t first = m_Matrices.size();
    // Stores an index, not a pointer, because later growth may move the matrices. The returned
    // span lapses for the same reason. With 10 matrices in the list, a model of 3 joints starts at
    // 10 and leaves 13.
    m_Instances.push_back({&model, int(first), material.Solidity() < 1.0f, material});
    m_Matrices.resize(first + model.joints.size());
    return std::span(m_Matrices).subspan(first);
}

bool DrawList::CanShow(const View& view, const Model& model, const Mat4& toWorld) {
    const auto squared = [](Vec3 vector) { return glm::dot(vector, vector); };
    // The longest axis gives a sphere that holds the model under uneven scale. Bounds of 2 by 2 by
    // 1 have a diagonal of 3; at scale 2 the radius is 3, and 4.5 with the allowance.
    const float squaredScale = std::max({squared(toWorld[0]), squared(toWorld[1]), squared(toWorld[2])});
    const float radius = 0.5f * std::sqrt(squared(model.bounds.Size()) * squaredScale);
    return view.Sees(Vec3(toWorld * Vec4(model.bounds.Center(), 1.0f)), radius * kPoseAllowance);
}

int DrawList::DrawCalls() const {
    ModelBatches batches;
    batches.Sort(m_Instances);
    int calls = 1; // the sky
    // A translucent batch counts as two calls, and Triangles doubles its models to match.
    for (const ModelBatches::Batch& batch : batches.Batches())
        calls += batch.front().translucent ? 2 : 1;
    for (const QuadStream& stream : m_Quads)
        calls += int(stream.Batches().size());
    return calls;
}

int DrawList::Triangles() const {
    int triangles = 0;
    for (const Instance& instance : m_Instances)
        triangles += instance.model->TriangleCount() * (instance.translucent ? 2 : 1);
    // Each quad counts as two triangles, even one with two equal corners.
    for (const QuadStream& stream : m_Quads)
        triangles += 2 * stream.QuadCount();
    return triangles;
}

} // namespace plink
