/*
 * Paints the new patches of a list's textures, uploads them at each mip level, and draws one
 * layer's quads at a time. PaintTextures goes before Draw, which samples only what has been
 * uploaded. Both reach the card's copy of a texture through Bind, which makes it on first use and
 * keeps it in m_Textures. Draw sends the layer's vertices anew each time, while the indices follow
 * a fixed pattern and are rewritten only when there are more quads than ever before.
 */
#include "engine/render/gl/QuadPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace plink {
namespace {

// The two triangles share the diagonal from corner 0 to corner 2, so four vertices and six indices
// make a quad.
constexpr std::array<std::uint32_t, 6> kQuadCorners{0, 1, 2, 0, 2, 3};
constexpr std::array<int, QuadStream::kTexturesPerBatch> kTextureUnits{0, 1, 2, 3};

// The patch's whole cell: premultiplied, with the edge pixels repeated through the margin.
Bitmap PaintCell(const Texture::Patch& patch) {
    const glm::ivec2 size = Texture::CellSize(patch.size);
    Bitmap cell(size.x, size.y);
    const Bitmap painted = patch.paint();
    // Without pixels there is no edge to repeat, and the clamps below would have an upper bound
    // under their lower one.
    if (painted.IsEmpty())
        return cell;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Clamping gives each margin pixel the nearest painted one, so filtering at the
            // patch's edge mixes in its own color and not a neighbor's.
            const Pixel pixel = painted.At(std::clamp(x - Texture::kMargin, 0, painted.width - 1),
                                           std::clamp(y - Texture::kMargin, 0, painted.height - 1));
            // Adding 127 rounds to the nearest value: channel 3 at alpha 128 is 1.506 and becomes
            // 511 / 255 = 2, where plain division would give 1.
            const auto scale = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
            cell.At(x, y) = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
        }
    }
    return cell;
}

// Averages blocks of two by two. The pixels must be premultiplied already, or the color of
// transparent ones would bleed into the mean.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* upper = &bitmap.At(2 * x, 2 * y);
            const Pixel* lower = upper + bitmap.width;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return std::uint8_t((upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel) /
                                    4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// Writes to the texture that is bound. The corner is halved along with the cell, so x = 64 becomes
// 32 and then 16; a multiple of 2 to the power of kMipLevels - 1 stays exact on each level.
void UploadCell(Bitmap cell, glm::ivec2 corner) {
    for (int level = 0; level < Texture::kMipLevels; ++level) {
        if (level > 0)
            cell = Halved(cell);
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, cell.width, cell.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, cell.pixels.data());
    }
}

} // namespace

QuadPass::QuadPass() {
    using Vertex = QuadStream::Vertex;
    // The vertex array has to be bound first, because it records the index buffer's binding. Draw
    // and ReserveIndices rely on that and never bind m_Indices themselves.
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    SetVertexInput<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetVertexInput<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, texel));
    SetVertexInput<Vertex>(2, 4, GL_FLOAT, offsetof(Vertex, clip));
    SetVertexInput<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetVertexInput<Vertex>(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, outlineColor));
    SetVertexInput<Vertex>(5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, style));
    m_Program.Use();
    m_Program.Set("uTextures", kTextureUnits);
}

void QuadPass::PaintTextures(const DrawList& list) {
    // The map is keyed by address, which a new texture may share with a dead one. Sweeping first
    // keeps it from being given the old one's storage.
    std::erase_if(m_Textures, [](const auto& entry) { return entry.second.source.expired(); });
    for (const QuadLayer layer : {QuadLayer::Shadows, QuadLayer::World, QuadLayer::Screen}) {
        for (const QuadStream::Batch& batch : list.Quads(layer).Batches()) {
            for (Texture* texture : batch.textures) {
                // A batch fills its slots from the front, so the first null ends them.
                if (!texture)
                    break;
                for (const Texture::Patch& patch : texture->TakeUnpainted()) {
                    // Painted before binding, since a painter may draw and so leave another
                    // texture bound.
                    Bitmap cell = PaintCell(patch);
                    Bind(*texture);
                    UploadCell(std::move(cell), patch.origin - Texture::kMargin);
                }
            }
        }
    }
}

void QuadPass::Draw(const DrawList& list, QuadLayer layer) {
    const QuadStream& quads = list.Quads(layer);
    if (quads.QuadCount() == 0)
        return;
    m_Program.Use();
    if (layer == QuadLayer::Screen) {
        Mat4 flatten = glm::ortho(0.0f, list.Size().x, 0.0f, list.Size().y);
        // Clears the column that multiplies z, so each vertex lands at depth 0 and none is clipped
        // for its z.
        flatten[2] = Vec4(0.0f);
        m_Program.Set("uToClip", flatten);
    } else {
        m_Program.Set("uToClip", list.m_View.WorldToClip());
    }
    // Blending stays on and depth writes stay off after the return.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    // Allocating a new store lets the driver leave the old one to draws that still read it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.Vertices().size_bytes()), quads.Vertices().data(), GL_STREAM_DRAW);
    ReserveIndices(quads.QuadCount());
    for (const QuadStream::Batch& batch : quads.Batches()) {
        for (const int unit : kTextureUnits) {
            glActiveTexture(GL_TEXTURE0 + unit);
            // Empty slots repeat the first texture, so that each sampler of the array has a valid
            // one. Slot 0 must therefore be filled.
            Bind(*(batch.textures[unit] ? batch.textures[unit] : batch.textures[0]));
        }
        // The offset is in bytes, 24 for each quad: a batch that starts at quad 10 reads from byte
        // 240.
        glDrawElements(GL_TRIANGLES, batch.quadCount * int(kQuadCorners.size()), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstQuad * sizeof(kQuadCorners)));
    }
    // PaintTextures binds without choosing a unit, so unit 0 is left active for it.
    glActiveTexture(GL_TEXTURE0);
}

void QuadPass::Bind(Texture& texture) {
    const auto [entry, isNew] = m_Textures.try_emplace(&texture);
    glBindTexture(GL_TEXTURE_2D, entry->second.texture);
    if (!isNew)
        return;
    entry->second.source = texture.weak_from_this();
    // This storage is immutable: the size is fixed at the first Bind, and later uploads only fill
    // it.
    glTexStorage2D(GL_TEXTURE_2D, Texture::kMipLevels, GL_RGBA8, texture.Size().x, texture.Size().y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void QuadPass::ReserveIndices(int quads) {
    if (quads <= m_IndexedQuads)
        return;
    // Rounding up to a power of two makes rewrites rare: 600 quads reserve 1024, which lasts until
    // a layer has more. Quad 2 gets the indices 8, 9, 10, 8, 10, 11.
    m_IndexedQuads = int(std::bit_ceil(unsigned(quads)));
    std::vector<std::uint32_t> indices;
    for (int quad = 0; quad < m_IndexedQuads; ++quad)
        for (const std::uint32_t corner : kQuadCorners)
            indices.push_back(4 * quad + corner);
    // Goes to the index buffer of the bound vertex array, so m_VertexArray must be bound by now.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);
}

} // namespace plink
