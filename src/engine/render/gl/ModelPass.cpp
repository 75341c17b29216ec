/*
 * Draws models from one pooled vertex buffer, with the instances' looks and matrices in a float
 * texture. Prepare comes first in a frame: it sorts the instances into batches, adds new meshes to
 * the pool, and then uploads the texture, whose layout depends on both. DrawSolid and
 * DrawTranslucent walk those batches, with one instanced call for each. Meshes stay for the life
 * of the pass, so their numbers and first vertices remain valid.
 */
#include "engine/render/gl/ModelPass.h"

#include <bit>

namespace plink {
namespace {

// Both are known to model.vert.
constexpr std::size_t kFrameDataWidth = 1024;
constexpr std::size_t kTexelsPerInstance = 4;
constexpr std::size_t kTexelsPerMatrix = 3;

// The sun stands behind the viewer's left shoulder however the camera turns, so no side of the island is ever dull.
constexpr Vec3 kTowardSun{-0.52f, 0.68f, -0.52f};
constexpr float kPrintSeconds = 2.5f;
constexpr float kNotPrinting = 1.0e6f;

// The vertex stays first, because the constructor uses offsets within ModelVertex as offsets
// within this.
struct PooledVertex {
    ModelVertex vertex;
    std::uint32_t mesh;
};

// The one colour, with its strength as alpha, that stands for all that a material washes over its model.
Vec4 WashOf(const Material& material) {
    Vec4 wash(0.0f);
    // Each wash covers the earlier ones, so their order matters, and the colour comes out
    // multiplied by its alpha. Mode 2 with Look::Okay gives an alpha of 0.7 * 0.35 + 0.65 = 0.895.
    const auto add = [&](Vec3 color, float strength) { wash = glm::mix(wash, Vec4(color, 1.0f), Clamp01(strength)); };
    if (material.colorReplaceMode == 1)
        add(material.colorMod, 0.35f + 0.5f * material.extraVars.x);
    else if (material.colorReplaceMode == 2 || material.colorReplaceMode == 3)
        add(material.colorMod, 0.7f);
    else if (material.colorReplaceMode == 4)
        add(Vec3(0.0f), 0.35f);
    if (material.look == Look::Okay)
        add({0.3f, 0.95f, 0.35f}, 0.65f);
    else if (material.look == Look::Error)
        add({1.0f, 0.2f, 0.16f}, 0.7f);
    add({0.35f, 0.85f, 1.45f}, material.freezeFlash);
    add({1.3f, 1.1f, 0.95f}, 1.5f * material.damageFlash);
    return wash;
}

float PrintedHeight(const DrawList::Instance& instance, float seconds) {
    if (instance.material.look != Look::Construction)
        return kNotPrinting;
    const float top = instance.material.maxHeight > 0.0f ? instance.material.maxHeight : instance.model->bounds.max.y;
    // Climbs from zero to the top and starts again: with a top of 2, at 3 seconds, the fraction is
    // 0.2 and the height 0.4.
    return top * glm::fract(seconds / kPrintSeconds);
}

} // namespace

ModelPass::ModelPass() {
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    SetVertexInput<PooledVertex>(0, 3, GL_FLOAT, offsetof(ModelVertex, position));
    SetVertexInput<PooledVertex>(1, 3, GL_FLOAT, offsetof(ModelVertex, normal));
    SetVertexInput<PooledVertex>(2, 1, GL_FLOAT, offsetof(ModelVertex, height));
    SetVertexInput<PooledVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(ModelVertex, red));
    SetVertexInput<PooledVertex>(4, 1, GL_UNSIGNED_INT, offsetof(ModelVertex, joint));
    SetVertexInput<PooledVertex>(5, 1, GL_UNSIGNED_INT, offsetof(PooledVertex, mesh));
    glBindTexture(GL_TEXTURE_2D, m_FrameTexture);
    // There are no mip levels, so the default minifying filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void ModelPass::Prepare(const DrawList& list) {
    m_Batches.Sort(list.Instances());
    if (list.Instances().empty())
        return;
    for (const ModelBatches::Batch& batch : m_Batches.Batches())
        for (const ModelBatches::Run& run : batch)
            if (!m_Meshes.contains(run.model))
                AddMesh(*run.model);
    UploadFrameData(list);

    const Vec3 right = list.m_View.Rotation() * kRight;
    // Only the turn about the vertical is taken, so the light follows the camera round but does
    // not tilt with it.
    const Quat heading = AngleAxis(std::atan2(-right.z, right.x) * kRadiansToDegrees, kUp);
    m_Program.Use();
    m_Program.Set("uWorldToClip", list.m_View.WorldToClip());
    m_Program.Set("uEye", list.m_View.Position());
    m_Program.Set("uTowardSun", heading * glm::normalize(kTowardSun));
}

void ModelPass::DrawSolid() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(false);
}

void ModelPass::DrawTranslucent() {
    glDepthMask(GL_TRUE);
    // The first round fills in depth alone. In the second, the less-or-equal test that the
    // renderer sets lets only the nearest surfaces blend.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawBatches(true);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    DrawBatches(true);
}

void ModelPass::AddMesh(const Model& model) {
    // The reference keeps the model alive, so its address, the key of m_Meshes, cannot pass to
    // another model.
    const Mesh mesh{model.shared_from_this(), std::uint32_t(m_Meshes.size()), m_VertexCount};
    m_VertexCount += std::uint32_t(model.vertices.size());
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    if (m_VertexCount > m_VertexCapacity) {
        // Rounding up to a power of two, such as 5000 to 8192, makes growth rare. The new storage
        // has no contents, so the earlier meshes are uploaded again.
        m_VertexCapacity = std::bit_ceil(m_VertexCount);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_VertexCapacity * sizeof(PooledVertex)), nullptr, GL_STATIC_DRAW);
        for (const auto& entry : m_Meshes)
            UploadVertices(entry.second);
    }
    UploadVertices(mesh);
    m_Meshes.emplace(&model, mesh);
}

void ModelPass::UploadVertices(const Mesh& mesh) const {
    std::vector<PooledVertex> vertices;
    vertices.reserve(mesh.model->vertices.size());
    for (const ModelVertex& vertex : mesh.model->vertices)
        vertices.push_back({vertex, mesh.number});
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(mesh.firstVertex * sizeof(PooledVertex)),
                    GLsizeiptr(std::span(vertices).size_bytes()), vertices.data());
}

void ModelPass::UploadFrameData(const DrawList& list) {
    // One texel per mesh comes first, then four per instance, then three per matrix. With 2 meshes
    // and 3 instances, the instances start at 2 and the matrices at 14.
    const std::size_t instancesStart = m_Meshes.size();
    const std::size_t matricesStart = instancesStart + list.Instances().size() * kTexelsPerInstance;

    m_FrameData.assign(instancesStart, Vec4(0.0f));
    // A mesh's first component tells where its solid instances start, its second where the
    // translucent ones do. Without instances in this frame it keeps zeros.
    for (const ModelBatches::Batch& batch : m_Batches.Batches())
        for (const ModelBatches::Run& run : batch)
            m_FrameData[m_Meshes.at(run.model).number][run.translucent] =
                float(instancesStart + run.first * kTexelsPerInstance);

    // Follows the sorted order, since run.first counts along it.
    for (const int index : m_Batches.Order()) {
        const DrawList::Instance& instance = list.Instances()[index];
        const Material& material = instance.material;
        m_FrameData.emplace_back(float(matricesStart + instance.firstMatrix * kTexelsPerMatrix),
                                 instance.model->shadeHeight, material.textureOffset.x + material.textureOffset.y,
                                 material.greying);
        m_FrameData.emplace_back(material.tint.r, material.tint.g, material.tint.b, material.Solidity());
        m_FrameData.push_back(WashOf(material));
        m_FrameData.emplace_back(PrintedHeight(instance, list.m_Seconds), material.look == Look::Unlit, 0.0f, 0.0f);
    }

    for (const Mat4& matrix : list.Matrices()) {
        // The rows become columns, and the fourth, 0 0 0 1 in an affine matrix, is left out.
        const Mat4 rows = glm::transpose(matrix);
        m_FrameData.insert(m_FrameData.end(), {rows[0], rows[1], rows[2]});
    }

    // The upload reads whole rows, so the last is padded: 1500 texels take 2 rows, and exactly
    // 2048 take 3.
    const std::size_t height = m_FrameData.size() / kFrameDataWidth + 1;
    m_FrameData.resize(height * kFrameDataWidth);
    glBindTexture(GL_TEXTURE_2D, m_FrameTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kFrameDataWidth, GLsizei(height), 0, GL_RGBA, GL_FLOAT,
                 m_FrameData.data());
}

void ModelPass::DrawBatches(bool translucent) {
    m_Program.Use();
    m_Program.Set("uTranslucent", int(translucent));
    glBindVertexArray(m_VertexArray);
    glBindTexture(GL_TEXTURE_2D, m_FrameTexture);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // The first run speaks for its batch, so all runs in it must agree on count and translucency.
    for (const ModelBatches::Batch& batch : m_Batches.Batches())
        if (batch.front().translucent == translucent)
            glDrawElementsInstanced(GL_TRIANGLES, BindIndices(batch), GL_UNSIGNED_INT, nullptr, batch.front().count);
    glDisable(GL_CULL_FACE);
}

int ModelPass::BindIndices(ModelBatches::Batch batch) {
    JoinedIndices& joined = m_Indices[{batch.front().translucent, batch.front().count}];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, joined.buffer);
    // The same models in the same order need no new upload. The index buffer's binding belongs to
    // the vertex array, so DrawBatches binds that first.
    if (std::ranges::equal(joined.models, batch, {}, {}, &ModelBatches::Run::model))
        return joined.count;

    joined.models.clear();
    std::vector<std::uint32_t> indices;
    for (const ModelBatches::Run& run : batch) {
        joined.models.push_back(run.model);
        // Index 7 of a mesh that starts at vertex 300 becomes 307 in the pool.
        const std::uint32_t firstVertex = m_Meshes.at(run.model).firstVertex;
        for (const std::uint32_t index : run.model->indices)
            indices.push_back(firstVertex + index);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
    joined.count = int(indices.size());
    return joined.count;
}

} // namespace plink
