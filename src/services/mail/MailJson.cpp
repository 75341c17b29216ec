/*
 * Repairs broken characters in the JSON text of one record without parsing it whole, since a
 * parser would refuse it. WithCharactersReplaced walks the text once, tracks depth and whether a
 * name or a value comes next, and copies everything unchanged except the values of the listed
 * members. Those go through AppendReplaced, which works character by character. StringEnd finds
 * where each string closes, so brackets, commas and colons inside strings never disturb the
 * tracking.
 */
#include "services/mail/MailJson.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <charconv>

namespace plink::mail_json {

namespace {

// A backslash, the letter u and four hexadecimal digits.
constexpr std::size_t kEscapedUnitLength = 6;

// The code unit of a "\uXXXX" at the start of the text.
std::optional<unsigned> EscapedUnit(std::string_view text) {
    if (text.size() < kEscapedUnitLength || !text.starts_with("\\u"))
        return std::nullopt;
    unsigned unit = 0;
    const char* const end = text.data() + kEscapedUnitLength;
    const auto [stop, error] = std::from_chars(text.data() + 2, end, unit, 16);
    return error == std::errc() && stop == end ? std::optional(unit) : std::nullopt;
}

bool IsHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Appends the text of a string with each byte that begins no character, and each escaped half of a surrogate pair that
// stands alone, replaced. Whether any was.
bool AppendReplaced(std::string_view text, std::string& mended) {
    bool isMended = false;
    for (std::string_view rest = text; !rest.empty();) {
        const char character = rest.front();
        std::size_t kept = 1;
        if (const std::optional<unsigned> unit = EscapedUnit(rest)) {
            const std::optional<unsigned> next = EscapedUnit(rest.substr(kEscapedUnitLength));
            const bool isPair = IsHighSurrogate(*unit) && next && IsLowSurrogate(*next);
            if (isPair || !(IsHighSurrogate(*unit) || IsLowSurrogate(*unit))) {
                kept = isPair ? 2 * kEscapedUnitLength : kEscapedUnitLength;
            } else {
                mended += "\\ufffd";
                rest.remove_prefix(kEscapedUnitLength);
                isMended = true;
                continue;
            }
        } else if (character == '\\') {
            // A backslash and the character after it are taken together, so in an escaped
            // backslash followed by "ud800" the second backslash is not read as the start of an
            // escape.
            kept = std::min<std::size_t>(2, rest.size());
        } else if (static_cast<unsigned char>(character) >= 0x80) {
            std::string_view after = rest;
            const char32_t decoded = Utf8::TakeFirst(after);
            kept = rest.size() - after.size();
            // The length tells a broken byte from a genuine replacement character in the text,
            // which takes three bytes and is kept.
            if (decoded == Utf8::kReplacement && kept == 1) {
                mended += kReplacement;
                rest.remove_prefix(1);
                isMended = true;
                continue;
            }
        }
        mended += rest.substr(0, kept);
        rest.remove_prefix(kept);
    }
    return isMended;
}

// A member's name as JSON means it, escapes and all; none for a name that is not a sound JSON string.
std::optional<std::string> MemberName(std::string_view quoted) {
    // With exceptions turned off, a name that cannot be parsed gives a discarded value, which is
    // no string.
    const Json name = Json::parse(quoted, nullptr, false);
    return name.is_string() ? std::optional(name.get<std::string>()) : std::nullopt;
}

} // namespace

std::size_t StringEnd(std::string_view text, std::size_t start) {
    for (std::size_t at = start; at < text.size(); ++at) {
        // Skips the character after a backslash: in a\"b" read from 0, the quote at 2 is passed
        // over and 4 is returned.
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at;
    }
    return std::string_view::npos;
}

std::optional<std::string> WithCharactersReplaced(std::string_view object, ReadTexts readTexts) {
    std::string mended;
    bool isMended = false;
    // Only the object's own members count: what nests deeper, and anything but an object, is never repaired.
    int depth = 0;
    bool isObject = false;
    bool isNameNext = false;
    bool isReadText = false;
    for (std::size_t at = 0; at < object.size();) {
        const char character = object[at];
        if (character != '"') {
            if (character == '{' || character == '[') {
                isObject = isObject || (depth == 0 && character == '{');
                // Only the outermost brace makes a name come next; a nested bracket raises the
                // depth past 1, and the next comma back at depth 1 expects a name again.
                isNameNext = ++depth == 1 && isObject;
            } else if (character == '}' || character == ']') {
                --depth;
            } else if (depth == 1 && character == ',') {
                isNameNext = isObject;
                // Forgets a listed name whose value was no text, such as a number, so the mark
                // cannot reach the next member.
                isReadText = false;
            } else if (depth == 1 && character == ':') {
                isNameNext = false;
            }
            mended += character;
            ++at;
            continue;
        }
        const std::size_t end = StringEnd(object, at + 1);
        if (end == std::string_view::npos) {
            // A string that never closes is copied as it stands, and the walk ends there.
            mended += object.substr(at);
            break;
        }
        const std::string_view quoted = object.substr(at, end + 1 - at);
        if (depth == 1 && isNameNext) {
            const std::optional<std::string> name = MemberName(quoted);
            isReadText = name && std::ranges::find(readTexts, std::string_view(*name)) != readTexts.end();
            mended += quoted;
        } else if (depth == 1 && isObject && isReadText) {
            mended += '"';
            // The call stands before the "or", so a value is still copied when an earlier one was
            // already mended.
            isMended = AppendReplaced(quoted.substr(1, quoted.size() - 2), mended) || isMended;
            mended += '"';
            isReadText = false;
        } else {
            mended += quoted;
        }
        at = end + 1;
    }
    // A copy without any replacement would equal the input, so none is given and the caller need
    // not parse again.
    return isMended ? std::optional(std::move(mended)) : std::nullopt;
}

} // namespace plink::mail_json
