#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/text/TextStyle.h"

#include <memory>
#include <unordered_map>

namespace plink {

class Typeface;

// One character of one weight. Lengths are in ems.
struct Glyph {
    float advance = 0.0f;
    // A distance field, none for a blank, and where it lies around the pen.
    Picture picture;
    Rect bounds;
};

// The game's one font: M PLUS, and a fallback for the Chinese and Korean characters that it lacks.
class Font {
public:
    // How far a glyph's field reaches to either side of its edge, in ems.
    static constexpr float kFieldReach = 0.18f;

    static Font& Get();
    static bool HasCharacter(char32_t character);

    // A character that no face has gives a question mark. The glyph lives as long as the font.
    const Glyph& Find(char32_t character, FontWeight weight);

private:
    enum Face { kBoldFace, kExtraBoldFace, kFallbackFace, kFaceCount };

    const std::shared_ptr<Typeface>& Open(Face face);
    Glyph Load(char32_t character, FontWeight weight);

    std::array<std::shared_ptr<Typeface>, kFaceCount> m_Faces;
    std::unordered_map<std::uint32_t, Glyph> m_Glyphs;
};

} // namespace plink
