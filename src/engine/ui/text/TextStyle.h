#pragma once

#include "engine/ui/Layout.h"

namespace plink {

enum class FontWeight { Bold, ExtraBold };

// How a text looks. Lengths are in canvas units at the full size, and shrink with the letters.
struct TextStyle {
    float size = 36.0f;
    // A text that does not fit its box shrinks, but not below this; 0 means that it never shrinks.
    float minSize = 0.0f;
    Color color = kWhite;
    FontWeight weight = FontWeight::Bold;
    // At most an eighth of the size.
    float outlineWidth = 0.0f;
    Color outlineColor = kBlack;
    // A copy in the outline's colour, this far below.
    float shadowDrop = 0.0f;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wraps = true;

    constexpr TextStyle Left() const { return With(&TextStyle::horizontal, Align::Start); }
    constexpr TextStyle Right() const { return With(&TextStyle::horizontal, Align::End); }
    constexpr TextStyle Top() const { return With(&TextStyle::vertical, Align::Start); }
    constexpr TextStyle Bottom() const { return With(&TextStyle::vertical, Align::End); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wraps, false); }
    constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
    constexpr TextStyle Sized(float newSize) const {
        TextStyle result = With(&TextStyle::size, newSize);
        result.outlineWidth *= newSize / size;
        result.shadowDrop *= newSize / size;
        return result;
    }

private:
    template <class Value>
    constexpr TextStyle With(Value TextStyle::*member, Value value) const {
        TextStyle result = *this;
        result.*member = value;
        return result;
    }
};

} // namespace plink
