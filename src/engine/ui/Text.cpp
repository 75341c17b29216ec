#include "engine/ui/Text.h"

#include "engine/assets/Pictures.h"
#include "engine/core/Local.h"
#include "engine/ui/WidgetPainter.h"
#include "engine/ui/text/TextBlock.h"

namespace plink {

namespace {

// From the middle of a line down to its baseline, in ems: half the height of a capital.
constexpr float kBaselineDrop = 0.365f;

struct InlinePictures {
    std::vector<std::string> paths;
};

Picture InlinePicture(int index) {
    const auto& paths = Local<InlinePictures>().paths;
    return index >= 0 && index < int(paths.size()) ? Pictures::Find(paths[index]) : Picture();
}

// Stands for the ellipsis at the end of a line that was cut.
constexpr int kEllipsisIndex = -1;

// Gives the index of each revealed character and the point of the baseline at which it begins.
template <class Visit>
void ForEachCharacter(const TextBlock& block, const TextStyle& style, const Rect& area, int revealed, Visit visit) {
    const float size = block.FontSize();
    const float lineHeight = TextBlock::kLineHeight * size;
    const float margin = style.outlineWidth * size / style.size;
    const float spareHeight = area.Size().y - float(block.Lines().size()) * lineHeight;
    float y = area.max.y - spareHeight * ShareBefore(style.vertical) - lineHeight / 2.0f - kBaselineDrop * size;
    for (const TextBlock::Line& line : block.Lines()) {
        const float spareWidth = area.Size().x - 2.0f * margin - line.width * size;
        float x = area.min.x + margin + spareWidth * ShareBefore(style.horizontal);
        for (int index = line.first; index < std::min(line.end, revealed); ++index) {
            visit(index, Vec2(x, y));
            x += block.AdvanceAt(index) * size;
        }
        if (line.cut && revealed >= line.end)
            visit(kEllipsisIndex, Vec2(x, y));
        y -= lineHeight;
    }
}

} // namespace

Text::Text() : m_Block(std::make_unique<TextBlock>()) {}

Text::~Text() = default;

void Text::SetInlinePictures(std::vector<std::string> paths) {
    Local<InlinePictures>().paths = std::move(paths);
}

void Text::SetText(std::string_view text) {
    if (m_Text == text)
        return;
    m_Text = text;
    HandleChange();
}

void Text::SetLiteral(bool literal) {
    m_Literal = literal;
    HandleChange();
}

void Text::SetStyle(const TextStyle& style) {
    m_Style = style;
    SetColor(style.color);
    HandleChange();
}

void Text::SetFontSize(float size) {
    if (size == m_Style.size || size <= 0.0f)
        return;
    m_Style = m_Style.Sized(size);
    HandleChange();
}

void Text::HandleChange() {
    m_IsShaped = false;
    HandleContentChange();
}

TextBlock& Text::Shaped() {
    if (!std::exchange(m_IsShaped, true))
        m_Block->SetText(m_Text, m_Literal, m_Style);
    return *m_Block;
}

const TextBlock& Text::Block() {
    Shaped().Fit(Size());
    return *m_Block;
}

int Text::CharacterCount() {
    return int(Shaped().Characters().size());
}

std::string Text::PlainText() {
    return Shaped().Slice(0, CharacterCount());
}

bool Text::Overflows() {
    return Block().Overflows();
}

float Text::ContentWidth() {
    return Shaped().NaturalWidth();
}

float Text::ContentHeight(float width) {
    return Shaped().HeightAt(width);
}

void Text::Draw(WidgetPainter& painter) {
    TextBlock& block = Shaped();
    block.Fit(painter.Area().Size());
    const float size = block.FontSize();
    const Color tint = Tint();
    const auto colorAt = [&](int index) {
        // The ellipsis is in the text's own colour, whatever the markup around the cut.
        if (index == kEllipsisIndex)
            return GetColor() * tint;
        const std::optional<Color>& marked = block.Characters()[index].color;
        return (marked ? marked->WithAlpha(marked->a * GetColor().a) : GetColor()) * tint;
    };
    const auto drawGlyph = [&](int index, Vec2 pen, Color color, float growth) {
        const Glyph* glyph = index == kEllipsisIndex ? &block.Ellipsis() : block.GlyphAt(index);
        if (glyph && glyph->picture)
            painter.DrawShape(glyph->picture, {pen + glyph->bounds.min * size, pen + glyph->bounds.max * size}, color,
                              growth);
    };

    // All outlines go first, so that none covers a neighbouring letter. One copy, lowered by half the shadow's drop
    // and grown by as much, is outline and shadow at once.
    if (m_Style.outlineWidth > 0.0f) {
        const float dropEms = m_Style.shadowDrop / m_Style.size / 2.0f;
        const float growth = 0.5f * (m_Style.outlineWidth / m_Style.size + dropEms) / Font::kFieldReach;
        ForEachCharacter(block, m_Style, painter.Area(), m_Revealed, [&](int index, Vec2 pen) {
            // It fades faster than the letter, which would turn dark as the outline showed through.
            const float alpha = colorAt(index).a;
            const Color color =
                m_Style.outlineColor.WithAlpha(m_Style.outlineColor.a * alpha * alpha * painter.Opacity());
            drawGlyph(index, pen - Vec2(0.0f, dropEms * size), color, growth);
        });
    }
    ForEachCharacter(block, m_Style, painter.Area(), m_Revealed, [&](int index, Vec2 pen) {
        const std::optional<int> pictureIndex =
            index == kEllipsisIndex ? std::nullopt : block.Characters()[index].pictureIndex;
        if (!pictureIndex) {
            drawGlyph(index, pen, colorAt(index), 0.0f);
        } else if (const Picture picture = InlinePicture(*pictureIndex)) {
            const Vec2 corner = pen + Vec2(0.0f, kBaselineDrop - TextBlock::kPictureSize / 2.0f) * size;
            painter.DrawPicture(picture, {corner, corner + TextBlock::kPictureSize * size},
                                tint.WithAlpha(colorAt(index).a));
        }
    });
}

} // namespace plink
