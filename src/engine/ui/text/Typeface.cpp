/*
 * Reads glyphs from a font in memory through FreeType, and gives their measures in ems and their
 * coverage as grey pixels. Measure and Rasterise both load the outline into the face's one glyph
 * slot and use it at once, since the next load replaces it. Without a face, each query answers
 * with zeros.
 */
#include "engine/ui/text/Typeface.h"

#include "engine/assets/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace plink {

namespace {

// FreeType's fixed-point ones: of a position in pixels, and of a factor.
constexpr float kPixel = 64.0f;
constexpr float kFactor = 65536.0f;

} // namespace

Typeface::Typeface(std::string_view resource) : m_Bytes(Resources::Require(resource)) {
    if (m_Bytes.empty())
        return;
    // FreeType does not copy the bytes, so m_Bytes must stay unchanged for as long as the face is
    // in use.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_Bytes.data());
    if (FT_Init_FreeType(&m_Library) != 0 ||
        FT_New_Memory_Face(m_Library, bytes, FT_Long(m_Bytes.size()), 0, &m_Face) != 0)
        Resources::ReportMalformed(resource, 1, "not a font");
}

Typeface::~Typeface() {
    // This frees the face too, as it belongs to the library.
    if (m_Library)
        FT_Done_FreeType(m_Library);
}

unsigned Typeface::IndexOf(char32_t character) const {
    return m_Face ? FT_Get_Char_Index(m_Face, character) : 0;
}

bool Typeface::LoadOutline(unsigned index) const {
    return m_Face && FT_Load_Glyph(m_Face, index, FT_LOAD_NO_SCALE) == 0;
}

Typeface::Metrics Typeface::Measure(unsigned index) const {
    if (!LoadOutline(index))
        return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&m_Face->glyph->outline, &box);
    const float em = m_Face->units_per_EM;
    return {float(m_Face->glyph->metrics.horiAdvance) / em,
            {Vec2(box.xMin, box.yMin) / em, Vec2(box.xMax, box.yMax) / em}};
}

std::vector<std::uint8_t> Typeface::Rasterise(unsigned index, Vec2 corner, glm::ivec2 size, float pixelsPerEm) const {
    std::vector<std::uint8_t> coverage(std::size_t(size.x) * size.y);
    if (!LoadOutline(index))
        return coverage;

    FT_Outline& outline = m_Face->glyph->outline;
    // With 2048 units to the em and 32 pixels per em this is 32 * 64 * 65536 / 2048 = 65536, a
    // factor of one: a font unit becomes a 64th of a pixel.
    const auto scale = FT_Fixed(pixelsPerEm * kPixel * kFactor / float(m_Face->units_per_EM));
    const FT_Matrix toPixels{scale, 0, 0, scale};
    const Vec2 shift = -corner * pixelsPerEm * kPixel;
    FT_Outline_Transform(&outline, &toPixels);
    FT_Outline_Translate(&outline, FT_Pos(shift.x), FT_Pos(shift.y));

    const FT_Bitmap target{.rows = unsigned(size.y),
                           .width = unsigned(size.x),
                           .pitch = size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(m_Library, &outline, &target);
    return coverage;
}

} // namespace plink
