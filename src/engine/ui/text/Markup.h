#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace plink {

// A character of a text, with what the markup around it says.
struct MarkedCharacter {
    // What an inline picture has for a code.
    static constexpr char32_t kPicture = 0xFFFC;

    char32_t code = 0;
    std::optional<Color> color;
    std::optional<int> pictureIndex;
};

// Control characters other than the line feed, and marks that only modify a neighbour. A text leaves them out.
bool IsInvisible(char32_t code);

// Replaces the list's content. In a literal text, tags are characters like any other.
void ReadMarkup(std::string_view text, bool literal, std::vector<MarkedCharacter>& characters);

} // namespace plink
