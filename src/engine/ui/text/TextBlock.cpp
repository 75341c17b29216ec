/*
 * Breaks a text into lines, measures it and fits it to a box. SetText comes first: it fills the
 * characters, codes, cells and break chances, four lists that share one index. Wrap is the common
 * core, used for the natural width, for the height at a given width and by Fit, which shrinks the
 * font until the lines suit the box and leaves what still overflows to Cut. Widths are kept in
 * ems, so the same cells serve every font size.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/core/Utf8.h"
#include "engine/ui/text/LineBreaking.h"

namespace plink {

namespace {

constexpr float kShrinkStep = 2.0f;
// Keeps a text on one line in a box that was measured for it, whatever the rounding.
constexpr float kSlackEms = 0.01f;
constexpr char32_t kEllipsis = U'…';
// A longer run of letters is no word that a translator wrote, and may break anywhere.
constexpr int kLongestWord = 24;

} // namespace

void TextBlock::SetText(std::string_view text, bool literal, const TextStyle& style) {
    m_Style = style;
    ReadMarkup(text, literal, m_Characters);
    m_Codes.clear();
    m_Cells.clear();
    for (const MarkedCharacter& character : m_Characters) {
        m_Codes.push_back(character.code);
        Cell& cell = m_Cells.emplace_back();
        // A picture has a width but no glyph, and a line feed has neither.
        if (character.pictureIndex) {
            cell.advance = kPictureSize;
        } else if (character.code != U'\n') {
            cell.glyph = &Font::Get().Find(character.code, style.weight);
            cell.advance = cell.glyph->advance;
        }
    }
    FindBreakChances(m_Codes, m_Breaks);
    m_Ellipsis = &Font::Get().Find(kEllipsis, style.weight);
    // With endless room only line feeds end a line, so this is the width of the widest line as
    // written.
    m_NaturalEms = Wrap(INFINITY).widest;
    // Both remembered results belong to the old text or style; without the resets, an unchanged
    // width or box would bring them back.
    m_Measured.reset();
    m_Box.reset();
}

float TextBlock::NaturalWidth() const {
    return m_Cells.empty() ? 0.0f : m_NaturalEms * m_Style.size + 2.0f * m_Style.outlineWidth;
}

float TextBlock::HeightAt(float width) {
    // Measured at the full size of the style, without the shrinking that Fit may do. Only the last
    // width is remembered.
    if (!m_Measured || m_Measured->x != width)
        m_Measured = Vec2(width, float(Wrap(RoomIn(width, m_Style.size)).lineCount) * kLineHeight * m_Style.size);
    return m_Measured->y;
}

float TextBlock::RoomIn(float width, float fontSize) const {
    // The outline counts as a share of the font size, on both sides. For a width of 300, a font
    // size of 30 and an outline of 4 at a style size of 40, the room is 10 - 0.2 + 0.01 = 9.81
    // ems.
    return width / fontSize - 2.0f * m_Style.outlineWidth / m_Style.size + kSlackEms;
}

void TextBlock::Fit(Vec2 box) {
    // The new box is stored and compared with the previous one in a single step.
    if (std::exchange(m_Box, box) == box)
        return;
    // A minimum of 0 turns shrinking off, and one above the style's size does not enlarge the
    // text.
    const float smallest = m_Style.minSize > 0.0f ? std::min(m_Style.minSize, m_Style.size) : m_Style.size;
    // The last step is shortened to land on the smallest size: from 31 down to 26 the sizes are
    // 31, 29, 27 and 26.
    for (m_FontSize = m_Style.size;; m_FontSize = std::max(smallest, m_FontSize - kShrinkStep)) {
        const float room = RoomIn(box.x, m_FontSize);
        m_Lines.clear();
        const Wrapping wrapping = Wrap(room, &m_Lines);
        // The room above the first line and below the last may lie outside the box.
        const float height = (float(wrapping.lineCount - 1) * kLineHeight + 1.0f) * m_FontSize;
        m_Overflows = !m_Lines.empty() && (wrapping.widest > room || height > box.y);
        // A split word also asks for a smaller font, even if everything fits. At the smallest size
        // the result stands as it is.
        if (m_FontSize <= smallest || (!m_Overflows && !wrapping.splitsWord))
            break;
    }
    // A box of no size is one that nobody has laid out: its text shows whole.
    if (m_Overflows && box.x > 0.0f && box.y > 0.0f)
        Cut(RoomIn(box.x, m_FontSize), box.y);
}

void TextBlock::Cut(float room, float height) {
    // The height formula of Fit, solved for the number of lines. If kLineHeight were 1.25, a
    // height of 100 at size 40 would give 1 + floor(1.5 / 1.25) = 2. One line stays even in a box
    // too low for it.
    const int fitting = std::max(1, 1 + int(std::floor((height / m_FontSize - 1.0f) / kLineHeight)));
    const bool goesOn = int(m_Lines.size()) > fitting;
    if (goesOn)
        m_Lines.resize(fitting);
    for (Line& line : m_Lines) {
        // A line that fits is left alone, except the last one when lines after it were dropped:
        // its ellipsis shows that the text goes on.
        if (line.width <= room && !(goesOn && &line == &m_Lines.back()))
            continue;
        const float left = room - m_Ellipsis->advance;
        // Spaces go too, so that the ellipsis follows a visible character. The line may end up as
        // the ellipsis alone.
        while (line.end > line.first &&
               (WidthOf(line.first, line.end) > left || IsBreakingSpace(m_Characters[line.end - 1].code)))
            --line.end;
        line.width = WidthOf(line.first, line.end) + m_Ellipsis->advance;
        line.cut = true;
    }
    // Still true if one line is too tall, or if even the ellipsis is too wide.
    m_Overflows =
        (m_FontSize > height) || std::ranges::any_of(m_Lines, [room](const Line& line) { return line.width > room; });
}

float TextBlock::WidthOf(int first, int end) const {
    float ems = 0.0f;
    for (int i = first; i < end; ++i)
        ems += m_Cells[i].advance;
    return ems;
}

bool TextBlock::BreaksInsideWord() const {
    const auto inside = [this](int before) {
        return IsInsideWord(m_Characters[before].code, m_Characters[before + 1].code);
    };
    for (std::size_t i = 1; i < m_Lines.size(); ++i) {
        const Line& above = m_Lines[i - 1];
        // A gap between the two lines means that a space or a line feed was there, so no word was
        // split. A cut line does not end where the next one begins.
        if (above.cut || above.end == above.first || m_Lines[i].first != above.end || !inside(above.end - 1))
            continue;
        int first = above.end - 1;
        while (first > 0 && inside(first - 1))
            --first;
        int last = above.end;
        while (last + 1 < int(m_Characters.size()) && inside(last))
            ++last;
        // Both ends are inclusive, so a run of 24 letters still counts as a word and one of 25
        // does not.
        if (last - first < kLongestWord)
            return true;
    }
    return false;
}

// Without a list it only counts and measures. A line feed at the very end of the text adds no
// empty line after it.
TextBlock::Wrapping TextBlock::Wrap(float room, std::vector<Line>* lines) const {
    Wrapping wrapping;
    const auto take = [&](const Line& line) {
        ++wrapping.lineCount;
        wrapping.widest = std::max(wrapping.widest, line.width);
        if (lines)
            lines->push_back(line);
    };
    // Each line waits for the one after it, which may take the end of it.
    std::optional<Line> held;
    bool heldWasWrapped = false;
    const int count = int(m_Cells.size());
    for (int next = 0; next < count;) {
        Line line{next, next};
        // The line as it would be if it ended at the last break between phrases, or at the last break of any kind,
        // and where the line after it would begin.
        Line atPhrase = line, atAny = line;
        int phraseNext = next, anyNext = next;
        bool wrapped = false;
        float pen = 0.0f;
        for (; next < count; ++next) {
            const char32_t code = m_Codes[next];
            if (code == U'\n') {
                ++next;
                break;
            }
            // A break counts only once the line has something visible, so going back to it cannot
            // leave an empty line.
            if (m_Breaks[next] != BreakChance::Never && line.end > line.first) {
                atAny = line;
                anyNext = next;
                if (m_Breaks[next] == BreakChance::BetweenPhrases) {
                    atPhrase = line;
                    phraseNext = next;
                }
            }
            // Spaces move the pen, but the line's end and width follow only at the next visible
            // character. Spaces at the end therefore neither widen a line nor make it wrap.
            pen += m_Cells[next].advance;
            if (IsBreakingSpace(code))
                continue;
            // The first visible character is accepted however narrow the room is; otherwise the
            // loop would not advance.
            if (m_Style.wraps && pen > room && line.end > line.first) {
                wrapped = true;
                // A phrase that would leave one letter on its line gives way to a break inside the next one.
                const bool endsAtPhrase =
                    phraseNext > line.first && !(anyNext > phraseNext && HoldsALoneLetter(atPhrase));
                if (endsAtPhrase) {
                    line = atPhrase;
                    // Going back means that the characters after the break are measured again, as
                    // part of the next line.
                    next = phraseNext;
                } else if (anyNext > line.first) {
                    line = atAny;
                    next = anyNext;
                } else {
                    // No break was found, so the line ends before this character, which begins the
                    // next line.
                    wrapping.splitsWord = true;
                }
                break;
            }
            line.end = next + 1;
            line.width = pen;
        }
        // Only the end of a paragraph is repaired, and only if the line above was wrapped; text is
        // not moved across a line feed.
        if (held && heldWasWrapped && !wrapped && HoldsALoneLetter(line)) {
            if (const std::optional<int> end = EndForLoneLetter(*held, line, room)) {
                line.first = *end;
                line.width = WidthOf(line.first, line.end);
                held->end = *end;
                while (held->end > held->first && IsBreakingSpace(m_Codes[held->end - 1]))
                    --held->end;
                held->width = WidthOf(held->first, held->end);
            }
        }
        if (held)
            take(*held);
        held = line;
        heldWasWrapped = wrapped;
    }
    if (held)
        take(*held);
    return wrapping;
}

// Walks back from the end of the line above to find where the last line could begin instead. The
// nearest break between phrases wins, then the nearest of any kind; with neither, the lines stay
// as they are.
std::optional<int> TextBlock::EndForLoneLetter(const Line& above, const Line& last, float room) const {
    std::optional<int> anyEnd;
    for (int end = above.end - 1; end > above.first; --end) {
        // A break that would leave a lone letter above only moves the problem.
        if (m_Breaks[end] == BreakChance::Never || HoldsALoneLetter({above.first, end}))
            continue;
        // The last line grows with each step back, so no earlier break can fit either.
        if (WidthOf(end, last.end) > room)
            break;
        if (m_Breaks[end] == BreakChance::BetweenPhrases)
            return end;
        if (!anyEnd)
            anyEnd = end;
    }
    return anyEnd;
}

bool TextBlock::HoldsALoneLetter(const Line& line) const {
    return IsLoneLetter(std::u32string_view(m_Codes).substr(line.first, line.end - line.first));
}

std::string TextBlock::Slice(int first, int end) const {
    std::string text;
    for (const MarkedCharacter& character : Characters().subspan(first, end - first))
        if (!character.pictureIndex)
            Utf8::Append(text, character.code);
    return text;
}

// Adds up the cells from the start of the text, regardless of lines. An index past the end gives
// the full width.
float TextBlock::OffsetOf(int index) const {
    float ems = 0.0f;
    for (int i = 0; i < std::min(index, int(m_Cells.size())); ++i)
        ems += m_Cells[i].advance;
    return ems * m_FontSize;
}

int TextBlock::IndexNearest(float offset) const {
    float remaining = offset / m_FontSize;
    int index = 0;
    // The middle of a cell decides. With cells of 0.5 ems at size 40, an offset of 28 is 0.7 ems:
    // it passes the first cell, and the remaining 0.2 is below 0.25, so the index is 1.
    for (; index < int(m_Cells.size()) && remaining > m_Cells[index].advance / 2.0f; ++index)
        remaining -= m_Cells[index].advance;
    return index;
}

} // namespace plink
