/*
 * Turns characters into glyphs whose pictures are distance fields, and keeps each glyph for later
 * calls. Find answers from m_Glyphs; on a miss, Load chooses a typeface and MakeGlyph measures the
 * character and describes its picture. PaintField does the costly work, in a callback handed to
 * that picture. Typefaces are opened at their first use and shared with the glyphs made from them.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Local.h"
#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/Typeface.h"

namespace plink {

namespace {

constexpr std::array kFaceFiles = {"fonts/Mplus1-Bold.otf", "fonts/Mplus1-ExtraBold.otf", "fonts/wqy-microhei.ttc"};
// The fallback comes in a regular weight only. Each side of its strokes grows by this, in ems, for each FontWeight.
constexpr std::array kFallbackBoldening = {0.017f, 0.025f};

constexpr float kFieldPixelsPerEm = 56.0f;
// The field is measured on a finer picture, which smooths its edges.
constexpr int kOversampling = 2;

Bitmap PaintField(const Typeface& face, unsigned index, Vec2 corner, glm::ivec2 size, float boldening) {
    constexpr float kFinePixelsPerEm = kFieldPixelsPerEm * kOversampling;
    const glm::ivec2 fineSize = size * kOversampling;
    const std::vector<float> fine =
        SignedDistances(face.Rasterise(index, corner, fineSize, kFinePixelsPerEm), fineSize);

    Bitmap field(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float sum = 0.0f;
            for (int dy = 0; dy < kOversampling; ++dy)
                for (int dx = 0; dx < kOversampling; ++dx)
                    sum += fine[(y * kOversampling + dy) * fineSize.x + x * kOversampling + dx];
            // The sum is in fine pixels. Divided by the 4 samples and by 112 fine pixels per em it
            // is the mean distance in ems: a sum of 44.8 gives 0.1. Adding the boldening moves the
            // edge outwards.
            const float ems = sum / (kOversampling * kOversampling * kFinePixelsPerEm) + boldening;
            // The edge lies at 0.5, and the field runs out at 0 and 1, a reach of 0.18 ems to
            // either side. A distance of 0.1 gives 0.78, stored as 198.
            const float level = Clamp01(0.5f + 0.5f * ems / Font::kFieldReach);
            field.At(x, y) = {255, 255, 255, std::uint8_t(std::lround(level * 255.0f))};
        }
    }
    return field;
}

Glyph MakeGlyph(std::shared_ptr<const Typeface> face, unsigned index, float boldening) {
    const Typeface::Metrics metrics = face->Measure(index);
    if (metrics.ink.IsEmpty())
        return {metrics.advance};
    // Boldening pushes the edge out, so the margin grows with it; otherwise the field would be
    // clipped before it falls to 0.
    const float margin = Font::kFieldReach + boldening;
    const Vec2 corner = metrics.ink.min - margin;
    const glm::ivec2 size(glm::ceil((metrics.ink.Size() + 2.0f * margin) * kFieldPixelsPerEm));
    // The bounds come from the rounded-up size and not from the ink, which keeps a pixel at
    // exactly 1/56 em. Ink 0.5 ems wide without boldening needs 48.16 pixels, gets 49, and so
    // spans 0.875 ems. The callback holds its own share of the typeface.
    return {metrics.advance,
            Picture("glyph", size, [=] { return PaintField(*face, index, corner, size, boldening); }),
            {corner, corner + Vec2(size) / kFieldPixelsPerEm}};
}

} // namespace

Font& Font::Get() {
    return Local<Font>();
}

bool Font::HasCharacter(char32_t character) {
    return Get().Open(kBoldFace)->IndexOf(character) != 0 || Get().Open(kFallbackFace)->IndexOf(character) != 0;
}

const Glyph& Font::Find(char32_t character, FontWeight weight) {
    // The weight takes the lowest bit, so there is room for two weights only; a third would
    // collide with the next character.
    const std::uint32_t key = character << 1 | std::uint32_t(weight);
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end())
        return known->second;
    // References into an unordered_map survive later insertions, so callers may keep the glyph.
    return m_Glyphs.emplace(key, Load(character, weight)).first->second;
}

const std::shared_ptr<Typeface>& Font::Open(Face face) {
    if (!m_Faces[face])
        m_Faces[face] = std::make_shared<Typeface>(kFaceFiles[face]);
    return m_Faces[face];
}

Glyph Font::Load(char32_t character, FontWeight weight) {
    const auto& main = Open(weight == FontWeight::Bold ? kBoldFace : kExtraBoldFace);
    if (const unsigned index = main->IndexOf(character))
        return MakeGlyph(main, index, 0.0f);
    const auto& fallback = Open(kFallbackFace);
    if (const unsigned index = fallback->IndexOf(character))
        return MakeGlyph(fallback, index, kFallbackBoldening[std::size_t(weight)]);
    // The question mark is stored under the character that was asked for, so the faces are not
    // searched for it again.
    return MakeGlyph(main, main->IndexOf(U'?'), 0.0f);
}

} // namespace plink
