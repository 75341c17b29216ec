#include "engine/ui/text/LineBreaking.h"

#include <string_view>

namespace plink {

namespace {

constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}’”…‥、。々〉》」』】〕〜・ー！％），．：；？］｝～"
                                            U"ぁぃぅぇぉっゃゅょゎゝゞァィゥェォッャュョヮヵヶヽヾ";
constexpr std::u32string_view kNeverLast = U"$+([{‘“〈《「『【〔（［｛";

bool IsChineseOrJapanese(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    const bool isPunctuationOrKana = within(0x3000, 0x30FF) || within(0xFF00, 0xFFEF);
    return isPunctuationOrKana || within(0x3400, 0x9FFF) || within(0xF900, 0xFAFF);
}

// A loanword, like a Latin word, stays whole; the middle dot between two of them is where such a run may break.
bool IsKatakana(char32_t character) {
    return character >= 0x30A1 && character <= 0x30FF && character != U'・';
}

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

bool IsLatinLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

} // namespace

bool IsInsideWord(char32_t before, char32_t after) {
    return (IsKatakana(before) && IsKatakana(after)) || (IsLatinLetter(before) && IsLatinLetter(after));
}

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == 0x3000;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after))
        return false;
    // A hyphenated word may break after its hyphen, and a folder path after each slash.
    if (IsBreakingSpace(before) || ((before == U'-' || before == U'/') && IsLatinLetter(after)))
        return true;
    if (IsKatakana(before) && IsKatakana(after))
        return false;
    return (IsChineseOrJapanese(before) || IsChineseOrJapanese(after)) && !IsOneOf(after, kNeverFirst) &&
           !IsOneOf(before, kNeverLast);
}

} // namespace plink
