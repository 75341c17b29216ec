/*
 * Cuts a line of a driver script into words and reads arguments from them. The constructor splits;
 * the other methods convert on demand and throw CommandFailure, which Driver::Run turns into its
 * result.
 */
#include "app/driver/Command.h"

#include "engine/core/Screen.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace plink {

Command::Command(std::string_view line) {
    // The line tap "Play now" 2 # twice gives three words: tap, Play now (quoted) and 2. A "#"
    // counts only where a word would begin, so a#b stays one word.
    for (line = Strings::Trim(line); !line.empty() && line.front() != '#'; line = Strings::Trim(line)) {
        const bool quoted = line.front() == '"';
        line.remove_prefix(quoted);
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == line.npos)
            throw CommandFailure("a quotation is not closed");
        m_Words.push_back({std::string(line.substr(0, end)), quoted});
        // Drops the separator or closing quote along with the word; a last word without one takes
        // the rest.
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
}

const Command::Word& Command::At(std::size_t index) const {
    // Word 0 is the command's name, hence the + 1. The command must not be empty.
    if (index >= Count())
        throw CommandFailure(fmt::format("{} needs at least {} argument(s)", Name(), index + 1));
    return m_Words[index + 1];
}

double Command::Number(std::size_t index) const {
    if (const auto number = Strings::ParseDouble(Text(index)))
        return *number;
    throw CommandFailure(Text(index) + " is not a number");
}

Vec2 Command::Position(std::size_t index) const {
    // Scripts measure down from the top, the screen up from the bottom. On 540x960, 0.5 0.25
    // becomes (270, 720).
    return Vec2(Number(index), 1.0 - Number(index + 1)) * Screen::Size();
}

bool Command::IsOn(std::size_t index) const {
    if (Text(index) != "on" && Text(index) != "off")
        throw CommandFailure(Name() + " takes on or off");
    return Text(index) == "on";
}

std::string Command::Rest() const {
    std::string rest;
    for (std::size_t i = 0; i < Count(); ++i)
        rest += (i > 0 ? " " : "") + Text(i);
    return rest;
}

Vec2 ParseScreenSize(std::string_view text) {
    const auto sides = Strings::SplitViews(text, "x");
    const int width = Strings::ParseInt(sides.front()).value_or(0);
    const int height = Strings::ParseInt(sides.back()).value_or(0);
    // A lone "540" is both front and back, so the number of sides is checked too.
    if (sides.size() != 2 || width <= 0 || height <= 0)
        throw CommandFailure(std::string(text) + " is not a size such as 540x960");
    return Vec2(width, height);
}

} // namespace plink
