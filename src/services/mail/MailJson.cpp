#include "services/mail/MailJson.h"

#include "engine/core/Utf8.h"

#include <charconv>

namespace plink::mail_json {

namespace {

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

} // namespace

std::optional<std::string> WithCharactersReplaced(std::string_view text) {
    std::string mended;
    bool isMended = false;
    bool isInString = false;
    for (std::string_view rest = text; !rest.empty();) {
        const char character = rest.front();
        std::size_t kept = 1;
        if (!isInString) {
            isInString = character == '"';
        } else if (character == '"') {
            isInString = false;
        } else if (const std::optional<unsigned> unit = EscapedUnit(rest)) {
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
            kept = std::min<std::size_t>(2, rest.size());
        } else if (static_cast<unsigned char>(character) >= 0x80) {
            std::string_view after = rest;
            const char32_t decoded = Utf8::TakeFirst(after);
            kept = rest.size() - after.size();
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
    return isMended ? std::optional(std::move(mended)) : std::nullopt;
}

} // namespace plink::mail_json
