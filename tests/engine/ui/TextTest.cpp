#include "engine/render/DrawList.h"
#include "engine/ui/text/TextBlock.h"
#include "support/WidgetTest.h"

namespace plink {
namespace {

using Lines = std::vector<std::string>;

class TextTest : public WidgetTest {
protected:
    Lines WrappedLines() {
        Lines lines;
        for (const TextBlock::Line& line : m_Text.Block().Lines())
            lines.push_back(m_Text.Block().Slice(line.first, line.end));
        return lines;
    }
    static int QuadsDrawn() {
        DrawList list;
        FillDrawList(list);
        return list.Quads(QuadLayer::Screen).QuadCount();
    }

    // Five full-width characters wide.
    Text& m_Text = kit::AddLabel({m_Canvas, "Text", At::Center(200, 400)}, {.size = 40});
};

TEST_F(TextTest, WrapsByTheRulesOfEachScript) {
    const std::pair<std::string, Lines> cases[] = {
        {"Tap the big head", {"Tap the", "big head"}},
        {"one   \n\ntwo", {"one", "", "two"}},
        {"a stone-carved", {"a stone-", "carved"}},
        {"한국어로보상이", {"한국어로보", "상이"}},
        {"这是对你的奖励", {"这是对你的", "奖励"}},
        {"あいうえお。か", {"あいうえ", "お。か"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}},
        {"あいうえショ", {"あいうえ", "ショ"}},
        {"보상이 있습니다", {"보상이", "있습니다"}},
        {"ふうせんティコ", {"ふうせん", "ティコ"}},
        {"サマー・ショップ", {"サマー・", "ショップ"}},
        {"島のスパーク", {"島の", "スパーク"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        m_Text.SetText(text);
        EXPECT_EQ(WrappedLines(), lines);
    }
    // A folder path, as a start-up failure names it, breaks after a slash.
    m_Text.SetText("in /var/data/plink");
    EXPECT_EQ(WrappedLines(), (Lines{"in /var/", "data/", "plink"}));
}

// Where lines break in each language, at the widths of the screens that show such texts.
TEST_F(TextTest, BreaksLinesWhereAReaderExpects) {
    const TextStyle questTitle = kit::kHeading.Sized(32).Left();
    const TextStyle plain{.size = 40};
    struct Case {
        TextStyle style;
        float width;
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        // A quest row, and a little wider, where the verb lost its last letter: it stays whole, and the line ends
        // after the particle.
        {questTitle, 443, "1タップ1.000Kルダーを達成する", {"1タップ1.000Kルダーを", "達成する"}},
        {questTitle, 420, "1タップ1.000Kルダーを達成する", {"1タップ1.000Kルダーを", "達成する"}},
        {questTitle, 470, "1タップ1.000Kルダーを達成する", {"1タップ1.000Kルダーを", "達成する"}},
        {questTitle, 443, "ヴァーン族のユニットを1体集める", {"ヴァーン族のユニットを", "1体集める"}},
        {questTitle,
         443,
         "毎日クエストをクリアして豪華報酬をゲット！",
         {"毎日クエストをクリアして", "豪華報酬をゲット！"}},
        // After punctuation, a bracket holds its particle, a number its counter, a loanword its one-kanji suffix.
        {plain, 240, "「市場」をレベル5にする", {"「市場」を", "レベル", "5にする"}},
        {plain, 280, "テスト、テスト。聞こえますか", {"テスト、", "テスト。", "聞こえますか"}},
        {plain, 240, "コッグ族の建物を集める", {"コッグ族の", "建物を集める"}},
        // A particle ends a phrase after a word, but not inside a longer particle or a verb; a prefix goes with its
        // word.
        {plain, 280, "今日もおつかれさま", {"今日も", "おつかれさま"}},
        {plain, 280, "島にはもう上がる", {"島にはもう", "上がる"}},
        {plain, 280, "ひとにぎりのお年玉", {"ひとにぎりの", "お年玉"}},
        {plain, 320, "かべを食べないでください。", {"かべを食べないで", "ください。"}},
        {plain, 320, "深く考えてはいけない。", {"深く考えては", "いけない。"}},
        {plain, 320, "ゴツゴツジュースびん", {"ゴツゴツジュース", "びん"}},
        // A phrase too wide for its line breaks inside, never before a small kana.
        {plain, 200, "おつかれさまでした", {"おつかれさ", "までした"}},
        {plain, 200, "ちょっとまってね", {"ちょっと", "まってね"}},
        // A zero-width space lets two words in katakana break apart.
        {plain, 320, "要フェスティブ\u200Bアイテム×2", {"要フェスティブ", "アイテム×2"}},
        // No lone letter ends a paragraph, in Japanese or in Chinese.
        {plain, 200, "这是对你的奖", {"这是对你", "的奖"}},
        {plain, 200, "这是对你的奖。", {"这是对你", "的奖。"}},
        {plain, 200, "这是对你的奖励！", {"这是对你的", "奖励！"}},
        {plain, 200, "一二三四五六\n七", {"一二三四", "五六", "七"}},
        {questTitle, 360, "每次点击达到1.000K鲁达币", {"每次点击达到1.000K鲁", "达币"}},
        // Latin breaks only between words, as it always has.
        {plain, 200, "Capai 1.000K Rudar per ketukan", {"Capai", "1.000K", "Rudar per", "ketukan"}},
        {questTitle, 443, "Reach 1.000K Rudar per tap", {"Reach 1.000K Rudar per", "tap"}},
    };
    for (const auto& [style, width, text, lines] : cases) {
        m_Text.SetStyle(style);
        m_Text.SetWidth(width);
        m_Text.SetText(text);
        EXPECT_EQ(WrappedLines(), lines) << text << " in " << width;
    }
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndIsCutAtItsSmallest) {
    m_Text.SetStyle({.size = 40, .minSize = 26});
    m_Text.SetText("Construction");
    EXPECT_EQ(WrappedLines(), Lines{"Construction"});
    EXPECT_LT(m_Text.Block().FontSize(), 40);
    EXPECT_FALSE(m_Text.Overflows());

    m_Text.SetText("サマーショップ");
    EXPECT_EQ(WrappedLines(), Lines{"サマーショップ"});
    EXPECT_LT(m_Text.Block().FontSize(), 40);

    // Too tall for its box even at its smallest: the lines that fit, the last ending with an ellipsis.
    m_Text.SetHeight(40);
    m_Text.SetText("Construction takes time");
    EXPECT_EQ(m_Text.Block().FontSize(), 26);
    EXPECT_FALSE(m_Text.Overflows());
    ASSERT_EQ(m_Text.Block().Lines().size(), 1u);
    EXPECT_TRUE(m_Text.Block().Lines()[0].cut);
    EXPECT_EQ(m_Text.PlainText(), "Construction takes time");
    m_Text.SetWidth(900);
    EXPECT_EQ(m_Text.Block().FontSize(), 40);
    EXPECT_FALSE(m_Text.Block().Lines()[0].cut);
}

TEST_F(TextTest, AOneLineTextTooWideIsCutWithinItsBox) {
    const std::pair<TextStyle, std::string> cases[] = {
        {kit::kHeading.OneLine(), "WWWWWWWWWWWWWWW"},
        {kit::kTitle.OneLine(), "999.999T Rudar per second"},
        {TextStyle{.size = 40}.OneLine(), "a name that never shrinks"},
        {kit::kBody.OneLine(), "ソーダスタンド（青） and more"},
    };
    for (const auto& [style, text] : cases) {
        m_Text.SetStyle(style);
        m_Text.SetText(text);
        const TextBlock& block = m_Text.Block();
        ASSERT_EQ(block.Lines().size(), 1u) << text;
        EXPECT_TRUE(block.Lines()[0].cut) << text;
        EXPECT_FALSE(m_Text.Overflows()) << text;
        EXPECT_LE(block.Lines()[0].width * block.FontSize(), 200.0f) << text;
        EXPECT_GT(block.Lines()[0].end, 0) << text;
        EXPECT_EQ(block.FontSize(), style.minSize > 0 ? style.minSize : style.size) << text;
    }
    // A box that nobody has sized shows its text whole.
    m_Text.SetSize(Vec2(0.0f));
    EXPECT_FALSE(m_Text.Block().Lines()[0].cut);
}

TEST_F(TextTest, KnowsALineBrokenInsideAWord) {
    const std::pair<std::string, bool> cases[] = {
        {"Tap the big head", false},     {"ふうせんティコ", false},  {"あいうえショ", false},
        {"Constructionsite", true},      {"アイスクリーム屋", true}, {"サマー・ショップ", false},
        {"一二三四五六七八九十", false},
    };
    m_Text.SetStyle({.size = 40});
    for (const auto& [text, breaks] : cases) {
        m_Text.SetText(text);
        EXPECT_EQ(m_Text.Block().BreaksInsideWord(), breaks) << text;
    }
}

TEST_F(TextTest, MarkupColoursNest) {
    m_Text.SetText("a<color=#FF000080>b<color=white>c</color>d</color>e<sprite=2>");
    const auto characters = m_Text.Block().Characters();
    ASSERT_EQ(characters.size(), 6u);
    EXPECT_FALSE(characters[0].color || characters[4].color);
    EXPECT_EQ(characters[1].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(characters[2].color, kWhite);
    EXPECT_EQ(characters[3].color, characters[1].color);
    EXPECT_EQ(characters[5].pictureIndex, 2);
}

TEST_F(TextTest, WhatIsNotMarkupOrNotUtf8StillShows) {
    const std::pair<std::string, std::string> cases[] = {
        {"1 < 2 <b> <color=#12> <sprite=x> <color=red", "1 < 2 <b> <color=#12> <sprite=x> <color=red"},
        {"</color>a\r\n", "a\n"},
        {"a\xE3\x81", "a\uFFFD\uFFFD"},
        {"\xC0\xAF\xED\xA0\x80z", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz"},
        {"é😀", "é😀"},
    };
    for (const auto& [text, shown] : cases) {
        m_Text.SetText(text);
        EXPECT_EQ(m_Text.PlainText(), shown);
    }
    m_Text.SetText("<color=red>Town</color>");
    m_Text.SetLiteral(true);
    EXPECT_EQ(m_Text.PlainText(), "<color=red>Town</color>");
}

TEST_F(TextTest, DrawsOnlyWhatIsRevealed) {
    Text::SetInlinePictures({std::string(kit::kGemIcon)});
    m_Text.SetText("あ<sprite=0><sprite=7>bc<color=#FFFFFF00>d</color>");
    EXPECT_EQ(QuadsDrawn(), 4);
    m_Text.SetRevealedCharacters(2);
    EXPECT_EQ(QuadsDrawn(), 2);
}

TEST_F(TextTest, TheFontCoversEveryLanguage) {
    for (const char32_t character : std::u32string_view(U"Aéあ報这獎한"))
        EXPECT_TRUE(Font::HasCharacter(character)) << int(character);
    EXPECT_FALSE(Font::HasCharacter(U'😀'));
}

} // namespace
} // namespace plink
