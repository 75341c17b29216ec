/*
 * Packs patches onto a sheet in shelves, rows that take their height from their first patch and
 * fill from left to right; Add also queues the painter until TakeUnpainted collects it.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace plink {

glm::ivec2 Texture::CellSize(glm::ivec2 patchSize) {
    // Adds a margin on both sides and rounds up to the grid: 10 becomes 18, then 20.
    return (patchSize + 3 * kMargin - 1) / kMargin * kMargin;
}

std::optional<glm::ivec2> Texture::Add(glm::ivec2 size, const Painter& paint) {
    const glm::ivec2 cell = CellSize(size);
    auto shelf = std::ranges::find_if(m_Shelves, [&](const Shelf& candidate) {
        // A cell 24 high accepts shelves from 24 to 32.
        const bool wastesLittle = candidate.height <= cell.y + cell.y / 3;
        return candidate.height >= cell.y && wastesLittle && candidate.usedWidth + cell.x <= m_Size.x;
    });
    if (shelf == m_Shelves.end()) {
        const int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
        if (top + cell.y > m_Size.y || cell.x > m_Size.x)
            return std::nullopt;
        shelf = m_Shelves.insert(shelf, {top, cell.y, 0});
    }
    const glm::ivec2 origin = glm::ivec2(shelf->usedWidth, shelf->top) + kMargin;
    shelf->usedWidth += cell.x;
    m_Unpainted.push_back({origin, size, paint});
    return origin;
}

} // namespace plink
