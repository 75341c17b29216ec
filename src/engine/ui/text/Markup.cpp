/*
 * Reads a tagged text into a flat list in which each character carries its own colour, so that
 * later steps need to know nothing of tags. ReadMarkup tries for a tag at each position and
 * otherwise takes one character, which leaves unknown or malformed tags visible as text. The
 * reader keeps a stack of open colours: a colour tag pushes, its end tag pops, and Add stamps the
 * top one on what it appends.
 */
#include "engine/ui/text/Markup.h"

#include "engine/core/Utf8.h"

#include <charconv>

namespace plink {

namespace {

// In bytes, both brackets included. It also limits how far a stray '<' makes the reader search.
constexpr std::size_t kLongestTag = 24;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"red", Color::Hex(0xE8564A)},
    {"green", Color::Hex(0x3FA535)},
    {"blue", Color::Hex(0x2F8FD6)},
    {"yellow", Color::Hex(0xFFC533)},
};

template <class Number>
std::optional<Number> ParseNumber(std::string_view digits, int base) {
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    // The digits must be used up to the last one: "12a" gives nothing, and neither does an empty
    // text. Apply relies on the latter, since ValueOf returns an empty text for a tag with another
    // key.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors)
        if (value == name)
            return color;
    if (!value.starts_with('#'))
        return std::nullopt;
    value.remove_prefix(1);
    const auto number = ParseNumber<std::uint32_t>(value, 16);
    if (number && value.size() == 6)
        return Color::Hex(*number);
    // With eight digits the last two are the opacity: #FF000080 is red at 128/255, about half.
    if (number && value.size() == 8)
        return Color::Hex(*number >> 8, float(*number & 255) / 255.0f);
    return std::nullopt;
}

// What follows the key in the tag; empty if it has another key.
std::string_view ValueOf(std::string_view tag, std::string_view key) {
    return tag.starts_with(key) ? tag.substr(key.size()) : std::string_view();
}

class MarkupReader {
public:
    explicit MarkupReader(std::vector<MarkedCharacter>& characters) : m_Characters(characters) {}

    // False, with the text as it was, unless the text begins with a known tag.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
        // Apply sees what stands between the brackets. When it refuses, nothing has been removed,
        // and the '<' is then read as a character.
        if (end == text.npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    void TakeCharacter(std::string_view& text) {
        const char32_t code = Utf8::TakeFirst(text);
        // This comes before the test for invisible characters, which would drop a tab as a control
        // character.
        if (code == U'\t')
            Add(U' ');
        else if (!IsInvisible(code))
            Add(code);
    }

private:
    // True if the tag is known, even when it changes nothing: an end tag with no colour open is
    // swallowed and not shown.
    bool Apply(std::string_view tag) {
        if (const auto color = ParseColor(ValueOf(tag, "color=")))
            m_Colors.push_back(*color);
        else if (const auto index = ParseNumber<int>(ValueOf(tag, "sprite="), 10))
            Add(MarkedCharacter::kPicture, index);
        else if (tag != "/color")
            return false;
        else if (!m_Colors.empty())
            m_Colors.pop_back();
        return true;
    }

    void Add(char32_t code, std::optional<int> pictureIndex = {}) {
        MarkedCharacter& added = m_Characters.emplace_back();
        added.code = code;
        added.pictureIndex = pictureIndex;
        // Without an open colour the field stays empty, which is different from white.
        if (!m_Colors.empty())
            added.color = m_Colors.back();
    }

    std::vector<MarkedCharacter>& m_Characters;
    std::vector<Color> m_Colors;
};

} // namespace

bool IsInvisible(char32_t code) {
    const bool isControl = code < U' ' && code != U'\n';
    const bool isVariationSelector = code >= 0xFE00 && code <= 0xFE0F;
    return isControl || isVariationSelector || code == 0xFEFF;
}

void ReadMarkup(std::string_view text, bool literal, std::vector<MarkedCharacter>& characters) {
    characters.clear();
    MarkupReader reader(characters);
    while (!text.empty())
        if (literal || !reader.TakeTag(text))
            reader.TakeCharacter(text);
}

} // namespace plink
