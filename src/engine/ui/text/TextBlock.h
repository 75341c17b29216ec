#pragma once

#include "engine/ui/text/Font.h"
#include "engine/ui/text/LineBreaking.h"
#include "engine/ui/text/Markup.h"

#include <span>

namespace plink {

// A text as a run of glyphs, broken into lines at the largest size that fits a box. It needs no graphics driver.
class TextBlock {
public:
    // In ems.
    static constexpr float kLineHeight = 1.28f;
    static constexpr float kPictureSize = 1.2f;

    // Characters from the first up to the end, without the spaces and the line feed that follow them. A line that
    // was cut to fit ends with an ellipsis, which its width includes.
    struct Line {
        int first = 0, end = 0;
        // In ems.
        float width = 0.0f;
        bool cut = false;
    };

    void SetText(std::string_view text, bool literal, const TextStyle& style);

    // At the style's full size: the width without wrapping, and the height when wrapped to a width.
    float NaturalWidth() const;
    float HeightAt(float width);

    // Chooses the size and the lines: the largest size that fits without splitting a word, down to the smallest of
    // the style; a text that does not fit even then is cut, and ends with an ellipsis. Costs nothing when the box and
    // the text are the same as before.
    void Fit(Vec2 box);
    float FontSize() const { return m_FontSize; }
    // Not even one line of it fits the box.
    bool Overflows() const { return m_Overflows; }
    std::span<const Line> Lines() const { return m_Lines; }
    // A line ends inside a word of Latin letters or of katakana, where no reader expects a break.
    bool BreaksInsideWord() const;
    const Glyph& Ellipsis() const { return *m_Ellipsis; }

    std::span<const MarkedCharacter> Characters() const { return m_Characters; }
    // Null for a line feed or an inline picture.
    const Glyph* GlyphAt(int index) const { return m_Cells[index].glyph; }
    // In ems.
    float AdvanceAt(int index) const { return m_Cells[index].advance; }
    // The characters from the first up to the end, in UTF-8 and without inline pictures.
    std::string Slice(int first, int end) const;

    // For a text of one line, in canvas units from its left: where a character begins, and which begins nearest.
    float OffsetOf(int index) const;
    int IndexNearest(float offset) const;

private:
    struct Cell {
        const Glyph* glyph = nullptr;
        float advance = 0.0f;
    };
    struct Wrapping {
        int lineCount = 0;
        float widest = 0.0f;
        bool splitsWord = false;
    };

    // The room in ems, inside the outline, that a box of that width has at that size.
    float RoomIn(float width, float fontSize) const;
    // Lists the lines too if it is given a list.
    Wrapping Wrap(float room, std::vector<Line>* lines = nullptr) const;
    // Where a line that was wrapped should end instead, so that the line after it, the last of its paragraph, holds
    // more than a lone letter: at the last break between phrases that leaves the two in the room, or else at the
    // last break. Nowhere, when nothing fits.
    std::optional<int> EndForLoneLetter(const Line& above, const Line& last, float room) const;
    bool HoldsALoneLetter(const Line& line) const;
    // Keeps the lines that the box has room for, and ends each that is too wide, or that the text goes on after, with
    // an ellipsis.
    void Cut(float room, float height);
    float WidthOf(int first, int end) const;

    TextStyle m_Style;
    std::vector<MarkedCharacter> m_Characters;
    std::u32string m_Codes;
    std::vector<Cell> m_Cells;
    // Before each character.
    std::vector<BreakChance> m_Breaks;
    const Glyph* m_Ellipsis = nullptr;
    float m_NaturalEms = 0.0f;

    // The last answer of HeightAt: a width and its height.
    std::optional<Vec2> m_Measured;

    std::optional<Vec2> m_Box;
    std::vector<Line> m_Lines;
    float m_FontSize = 0.0f;
    bool m_Overflows = false;
};

} // namespace plink
