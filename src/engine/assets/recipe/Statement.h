#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plink {

// A word with the numbers that follow it, such as "at 0 1 0", or with the one word that it takes, such as "if winter".
struct Clause {
    // The number at that place, if there is one.
    float Number(std::size_t index, float fallback) const { return index < numbers.size() ? numbers[index] : fallback; }
    // The first number, as a whole number within the range. Throws RecipeError.
    int Count(int min, int max) const;
    // Throws RecipeError unless there are that many numbers.
    void RequireNumbers(std::size_t min, std::size_t max) const;

    std::string word;
    std::vector<float> numbers;
    std::string argument;
};

// A line that draws or groups something, with its variables filled in and its words sorted by kind.
struct Statement {
    // Throws RecipeError for a modifier with the wrong number of values.
    explicit Statement(std::span<const std::string> words);

    static bool IsModifier(std::string_view word);

    // The last modifier of that name, or null.
    const Clause* Find(std::string_view word) const;
    bool Has(std::string_view word) const { return Find(word) != nullptr; }
    // The first number of that modifier.
    std::optional<float> Value(std::string_view word) const;

    Clause verb;
    std::vector<Clause> modifiers;
    // Written as name=value.
    std::vector<std::pair<std::string, std::string>> settings;
    // The one word that is none of these; empty if there is none.
    std::string color;
};

} // namespace plink
