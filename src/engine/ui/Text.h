#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextStyle.h"

#include <limits>

namespace plink {

class TextBlock;

// Shows UTF-8 text in its rectangle: wrapped (Chinese and Japanese by their own rules), aligned and shrunk to fit as
// its style says. Bytes that are not UTF-8 show as question marks.
//
// Markup: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> up to </color>, and <sprite=N> for an inline picture.
// Anything else between angle brackets shows as it is.
class Text : public Graphic {
public:
    static constexpr int kRevealAll = std::numeric_limits<int>::max();

    Text();
    ~Text() override;

    // Costs nothing when the text is the same as before.
    void SetText(std::string_view text);
    const std::string& GetText() const { return m_Text; }
    // Takes no markup: for anything that a player or a mail wrote.
    void SetLiteral(bool literal);
    bool IsLiteral() const { return m_Literal; }

    // Sets the colour too.
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return m_Style; }
    void SetFontSize(float size);

    // Shows only the first characters, each where it stands in the whole text. Holds across SetText.
    void SetRevealedCharacters(int count) { m_Revealed = count; }
    int RevealedCharacters() const { return m_Revealed; }
    // Markup does not count; an inline picture is one character.
    int CharacterCount();

    // The text without its markup.
    std::string PlainText();
    // Whether it reaches outside its rectangle even at its smallest size.
    bool Overflows();
    // The text as it is set in the rectangle now: its size, its lines and where each character stands.
    const TextBlock& Block();

    // The resource paths of the pictures that <sprite=0>, <sprite=1> and so on stand for, in every text.
    static void SetInlinePictures(std::vector<std::string> paths);

private:
    void Draw(WidgetPainter& painter) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

    void HandleChange();
    TextBlock& Shaped();

    std::string m_Text;
    TextStyle m_Style;
    std::unique_ptr<TextBlock> m_Block;
    int m_Revealed = kRevealAll;
    bool m_Literal = false;
    bool m_IsShaped = false;
};

} // namespace plink
