#pragma once

#include <string>
#include <string_view>

namespace plink::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Takes the first character off a text that is not empty. A byte that begins no valid character gives kReplacement.
char32_t TakeFirst(std::string_view& text);
std::u32string Decode(std::string_view text);

void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

} // namespace plink::Utf8
