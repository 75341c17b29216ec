#pragma once

namespace plink {

// A space that a line may end with, without getting wider by it.
bool IsBreakingSpace(char32_t character);
// Whether a line may end between the two. Korean, like Latin, breaks between words; Chinese and Japanese break almost
// anywhere, but no line begins with closing punctuation or a small kana, none ends with an opening bracket, and a word
// in katakana stays whole.
bool CanBreakBetween(char32_t before, char32_t after);
// Whether the two belong to one word that a break would split: Latin letters, or katakana.
bool IsInsideWord(char32_t before, char32_t after);

} // namespace plink
