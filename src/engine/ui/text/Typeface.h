#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace plink {

// One font file. If it is missing or malformed it logs an error and has no characters.
class Typeface {
public:
    // In ems, around the pen.
    struct Metrics {
        float advance = 0.0f;
        Rect ink;
    };

    explicit Typeface(std::string_view resource);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // 0 for a character that it lacks.
    unsigned IndexOf(char32_t character) const;
    Metrics Measure(unsigned index) const;
    // How much of each pixel the glyph covers, row by row from the top. The corner is the bottom left, in ems.
    std::vector<std::uint8_t> Rasterise(unsigned index, Vec2 corner, glm::ivec2 size, float pixelsPerEm) const;

private:
    bool LoadOutline(unsigned index) const;

    std::string m_Bytes;
    FT_LibraryRec_* m_Library = nullptr;
    FT_FaceRec_* m_Face = nullptr;
};

} // namespace plink
