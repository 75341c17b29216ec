#pragma once

#include "engine/core/Math.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace plink {

// Why a command of the driver could not be carried out.
struct CommandFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One line of a script, cut into words. Double quotes keep spaces together and mark a word as a shown text rather than
// a name; "#" starts a comment. Asking for an argument that is missing or of the wrong kind fails the command.
class Command {
public:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    explicit Command(std::string_view line);

    bool IsEmpty() const { return m_Words.empty(); }
    const std::string& Name() const { return m_Words.front().text; }

    // Arguments count from 0.
    std::size_t Count() const { return m_Words.size() - 1; }
    const Word& At(std::size_t index) const;
    const std::string& Text(std::size_t index) const { return At(index).text; }
    double Number(std::size_t index) const;
    double NumberOr(std::size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
    // Two fractions of the screen from its top left, as a screen position.
    Vec2 Position(std::size_t index) const;
    bool IsOn(std::size_t index) const;
    // Every argument, joined by spaces.
    std::string Rest() const;

private:
    std::vector<Word> m_Words;
};

// Reads "540x960".
Vec2 ParseScreenSize(std::string_view text);

} // namespace plink
