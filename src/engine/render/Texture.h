#pragma once

#include "engine/render/Bitmap.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace plink {

// Makes the pixels of a picture, at the size that the picture was given.
using Painter = std::function<Bitmap()>;

// A sheet of pixels on the graphics card. It only hands out room and remembers who is to paint there; the renderer
// calls the painters when it first draws from the sheet, so nothing is rasterised in a run that draws nothing.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Every patch is surrounded by this many copies of its edge pixels and lies on a grid of the same step, so that
    // neighbours do not bleed into it at any of the mip levels.
    static constexpr int kMargin = 4;
    static constexpr int kMipLevels = 3;

    // In pixels from the top left.
    struct Patch {
        glm::ivec2 origin, size;
        Painter paint;
    };

    explicit Texture(glm::ivec2 size) : m_Size(size) {}

    glm::ivec2 Size() const { return m_Size; }
    // The room that a patch takes up, margin included.
    static glm::ivec2 CellSize(glm::ivec2 patchSize);
    // Gives the patch's origin, or none if the sheet is too full.
    std::optional<glm::ivec2> Add(glm::ivec2 size, const Painter& paint);
    std::vector<Patch> TakeUnpainted() { return std::exchange(m_Unpainted, {}); }

private:
    struct Shelf {
        int top, height, usedWidth;
    };

    glm::ivec2 m_Size;
    std::vector<Shelf> m_Shelves;
    std::vector<Patch> m_Unpainted;
};

} // namespace plink
