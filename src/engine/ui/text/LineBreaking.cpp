#include "engine/ui/text/LineBreaking.h"

#include <algorithm>
#include <array>

namespace plink {

namespace {

// Shows nothing, and tells where a line may break that would not break there otherwise: between two words in katakana.
constexpr char32_t kZeroWidthSpace = 0x200B;

constexpr std::u32string_view kNeverFirst = U"!%),.:;?]}’”…‥、。々〉》」』】〕〜・ー！％），．：；？］｝～×"
                                            U"ぁぃぅぇぉっゃゅょゎゝゞんァィゥェォッャュョヮヵヶヽヾ";
constexpr std::u32string_view kNeverLast = U"$+([{‘“〈《「『【〔（［｛";
constexpr std::u32string_view kClosingBrackets = U")]}’”〉》」』】〕）］｝";
// Punctuation that ends a phrase, and the middle dot between the words of a name.
constexpr std::u32string_view kStops = U"!,.:;?…‥、。！，．：；？・";

// The particles that end a phrase when they follow a word, as in 島の and 本部に.
constexpr std::u32string_view kParticles = U"はがにでとのへも";
// What shows that the kana before it is no particle: a longer particle (には, でも), the ending of a verb whose stem
// ends in that kana (上がる, 落とす, できる, でない), or one that ends a sentence (見てね).
constexpr std::u32string_view kNotAfterParticle = U"はがにでとのへもをらりるれろしすせきなねよ";
// The ends of the form of a verb that another verb follows as a phrase of its own: 食べないで|ください.
constexpr std::u32string_view kJoiningForms = U"てで";
// Prefixes that belong to the word after them, as in お年玉 and ご確認.
constexpr std::u32string_view kPrefixes = U"おご";

// Which of the lists above a character stands in, one bit a list.
enum Mark : std::uint8_t {
    kNeverFirstMark = 1 << 0,
    kNeverLastMark = 1 << 1,
    kClosingBracketMark = 1 << 2,
    kStopMark = 1 << 3,
    kParticleMark = 1 << 4,
    kNotAfterParticleMark = 1 << 5,
    kJoiningFormMark = 1 << 6,
    kPrefixMark = 1 << 7,
};

// Every listed character lies in one of four blocks of 256: Latin-1, general punctuation, kana with the Chinese and
// Japanese punctuation, and the full-width forms. Kanji and hanzi, the most of such a text, lie in none.
constexpr int kBlockSize = 256;
constexpr std::array<char32_t, 4> kBlocks = {0x0000, 0x2000, 0x3000, 0xFF00};

constexpr int SlotOf(char32_t character) {
    for (std::size_t block = 0; block < kBlocks.size(); ++block)
        if (character >= kBlocks[block] && character < kBlocks[block] + kBlockSize)
            return int(block) * kBlockSize + int(character - kBlocks[block]);
    return -1;
}

// The lists, read into one table so that looking a character up costs the same for every list.
constexpr auto kMarks = [] {
    std::array<std::uint8_t, kBlocks.size() * kBlockSize> marks{};
    const auto add = [&marks](std::u32string_view list, Mark mark) {
        for (const char32_t character : list)
            marks.at(std::size_t(SlotOf(character))) |= mark;
    };
    add(kNeverFirst, kNeverFirstMark);
    add(kNeverLast, kNeverLastMark);
    add(kClosingBrackets, kClosingBracketMark);
    add(kStops, kStopMark);
    add(kParticles, kParticleMark);
    add(kNotAfterParticle, kNotAfterParticleMark);
    add(kJoiningForms, kJoiningFormMark);
    add(kPrefixes, kPrefixMark);
    return marks;
}();

bool Has(char32_t character, Mark mark) {
    const int slot = SlotOf(character);
    return slot >= 0 && (kMarks[std::size_t(slot)] & mark) != 0;
}

bool Within(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool IsChineseOrJapanese(char32_t character) {
    const bool isPunctuationOrKana = Within(character, 0x3000, 0x30FF) || Within(character, 0xFF00, 0xFFEF);
    return isPunctuationOrKana || Within(character, 0x3400, 0x9FFF) || Within(character, 0xF900, 0xFAFF);
}

bool IsKanji(char32_t character) {
    const bool isIterationOrClosingMark = Within(character, 0x3005, 0x3007);
    return isIterationOrClosingMark || Within(character, 0x3400, 0x9FFF) || Within(character, 0xF900, 0xFAFF);
}

bool IsHiragana(char32_t character) {
    return Within(character, 0x3041, 0x309F);
}

// A loanword, like a Latin word, stays whole; the middle dot between two of them is where such a run may break.
bool IsKatakana(char32_t character) {
    return Within(character, 0x30A1, 0x30FF) && character != U'・';
}

bool IsLatinLetter(char32_t character) {
    return Within(character, U'a', U'z') || Within(character, U'A', U'Z');
}

// What a particle follows: a word in kanji, katakana, Latin letters or digits, or one in brackets.
bool EndsAWord(char32_t character) {
    return IsKanji(character) || IsKatakana(character) || IsLatinLetter(character) || Within(character, U'0', U'9') ||
           Has(character, kClosingBracketMark);
}

// Between two kana, where a phrase ends: after を, after a particle that follows a word or the form that joins two
// verbs (考えては), after that form, or before a prefix that begins the next word.
bool EndsPhraseInKana(std::u32string_view text, std::size_t after) {
    const char32_t before = text[after - 1];
    const char32_t character = text[after];
    if (before == U'を')
        return true;
    if (Has(before, kJoiningFormMark) && !Has(character, kNotAfterParticleMark))
        return true;
    if (Has(character, kPrefixMark) && after + 1 < text.size() && IsKanji(text[after + 1]))
        return true;
    const bool followsAWord = after >= 2 && (EndsAWord(text[after - 2]) || Has(text[after - 2], kJoiningFormMark));
    return Has(before, kParticleMark) && followsAWord && !Has(character, kNotAfterParticleMark);
}

BreakChance JapaneseChance(std::u32string_view text, std::size_t after) {
    const char32_t before = text[after - 1];
    const char32_t character = text[after];
    // A number or a Latin word keeps its counter or its particle: 5回, SNSで, 1.000Kルダー.
    if (!IsChineseOrJapanese(before))
        return BreakChance::InsidePhrase;
    if (!IsChineseOrJapanese(character))
        return BreakChance::BetweenPhrases;
    if (IsHiragana(before)) {
        if (IsHiragana(character))
            return EndsPhraseInKana(text, after) ? BreakChance::BetweenPhrases : BreakChance::InsidePhrase;
        // A small tsu before a kanji joins the two halves of a verb: 乗っ取る.
        if (IsKanji(character) && (Has(before, kPrefixMark) || before == U'っ'))
            return BreakChance::InsidePhrase;
        return BreakChance::BetweenPhrases;
    }
    if (IsKatakana(before)) {
        if (IsHiragana(character))
            return BreakChance::InsidePhrase;
        // One kanji after a loanword names what it is: ティコ族, ピザ屋.
        const bool isSuffix = IsKanji(character) && (after + 1 == text.size() || !IsKanji(text[after + 1]));
        return isSuffix ? BreakChance::InsidePhrase : BreakChance::BetweenPhrases;
    }
    if (IsKanji(before))
        return IsKanji(character) || IsHiragana(character) ? BreakChance::InsidePhrase : BreakChance::BetweenPhrases;
    return BreakChance::BetweenPhrases;
}

BreakChance ChanceBefore(std::u32string_view text, std::size_t after, bool japanese) {
    const char32_t before = text[after - 1];
    const char32_t character = text[after];
    if (IsBreakingSpace(character))
        return BreakChance::Never;
    // A hyphenated word may break after its hyphen, and a folder path after each slash.
    if (IsBreakingSpace(before) || ((before == U'-' || before == U'/') && IsLatinLetter(character)))
        return BreakChance::BetweenPhrases;
    if (!IsChineseOrJapanese(before) && !IsChineseOrJapanese(character))
        return BreakChance::Never;
    if (Has(character, kNeverFirstMark) || Has(before, kNeverLastMark) || (IsKatakana(before) && IsKatakana(character)))
        return BreakChance::Never;
    // A particle after a closing bracket belongs to what the brackets hold: 「市場」を.
    if (Has(before, kClosingBracketMark))
        return japanese && IsHiragana(character) ? BreakChance::InsidePhrase : BreakChance::BetweenPhrases;
    if (Has(before, kStopMark) || Has(character, kNeverLastMark))
        return BreakChance::BetweenPhrases;
    if (japanese)
        return JapaneseChance(text, after);
    // Chinese words have no mark at their ends, so any break between two characters is as good as another; only a
    // number keeps its measure word: 3座.
    return IsChineseOrJapanese(before) ? BreakChance::BetweenPhrases : BreakChance::InsidePhrase;
}

} // namespace

void FindBreakChances(std::u32string_view text, std::vector<BreakChance>& chances) {
    const bool japanese =
        std::ranges::any_of(text, [](char32_t character) { return IsHiragana(character) || IsKatakana(character); });
    chances.assign(text.size(), BreakChance::Never);
    for (std::size_t after = 1; after < text.size(); ++after)
        chances[after] = ChanceBefore(text, after, japanese);
}

bool IsInsideWord(char32_t before, char32_t after) {
    return (IsKatakana(before) && IsKatakana(after)) || (IsLatinLetter(before) && IsLatinLetter(after));
}

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == 0x3000 || character == kZeroWidthSpace;
}

bool IsLoneLetter(std::u32string_view line) {
    // A line of katakana holds a whole word, since a word in katakana never breaks.
    return !line.empty() && (IsKanji(line.front()) || IsHiragana(line.front())) &&
           std::ranges::all_of(line.substr(1), [](char32_t character) {
               return Has(character, kNeverFirstMark) || IsBreakingSpace(character);
           });
}

} // namespace plink
