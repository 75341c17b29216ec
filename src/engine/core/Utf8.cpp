/*
 * Converts between UTF-8 and whole code points. Decoding takes one character at a time off the
 * front, and bad input costs one byte and yields a replacement, so the loop moves on and ends.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace plink::Utf8 {

namespace {

int EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool IsCharacter(char32_t value) {
    return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF);
}

} // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 is 11100010, so 3 bytes. A single one marks a
    // continuation byte, which cannot lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || int(text.size()) < length - 1)
        return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses longer forms than needed, such as C0 80 for 0, along with surrogates and values
    // above 0x10FFFF.
    if (EncodedLength(character) != length || !IsCharacter(character))
        return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeFirst(text);
    return characters;
}

void Append(std::string& text, char32_t character) {
    const int length = EncodedLength(character);
    // The cast to char keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, giving 0xE0.
    const unsigned lengthMark = length == 1 ? 0 : 0xFF00 >> length;
    text += char(lengthMark | character >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest)
        text += char(0x80 | (character >> 6 * rest & 0x3F));
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

} // namespace plink::Utf8
