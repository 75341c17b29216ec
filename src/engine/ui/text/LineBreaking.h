#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plink {

// How welcome a line break is before a character. Latin and Korean break between words, and only there. Chinese may
// break between any two characters. Japanese breaks between phrases: after the particles and endings in hiragana that
// close one, at a change of script, after punctuation; inside a phrase only when the phrase alone is too wide.
// Everywhere, no line begins with closing punctuation or a small kana, none ends with an opening bracket, and a word
// in katakana, Latin letters or digits stays whole.
enum class BreakChance : std::uint8_t { Never, InsidePhrase, BetweenPhrases };

// The chance before each character of the text; the first has none. Whether the text is Japanese is told by its kana.
void FindBreakChances(std::u32string_view text, std::vector<BreakChance>& chances);

// A space that a line may end with, without getting wider by it; the zero-width space among them.
bool IsBreakingSpace(char32_t character);
// Whether the two belong to one word that a break would split: Latin letters, or katakana.
bool IsInsideWord(char32_t before, char32_t after);
// A line of one kanji, hanzi or hiragana, with nothing after it but what may not begin a line: a reader takes it for
// a word that lost its letter, and it reads better with some of the line before it.
bool IsLoneLetter(std::u32string_view line);

} // namespace plink
