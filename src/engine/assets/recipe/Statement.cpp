/*
 * Sorts the words of one line into a verb, modifiers, settings and a colour. TakeClause eats words
 * from the front of a shrinking span, and the constructor repeats it until nothing is left,
 * deciding by the clause's first word where it belongs. Lookups then run over the sorted
 * modifiers. Input that does not fit ends in a RecipeError, so a finished statement holds only
 * modifiers with a permitted count of numbers.
 */
#include "engine/assets/recipe/Statement.h"

#include "engine/assets/recipe/Expression.h"
#include "engine/assets/recipe/Recipe.h"

#include <fmt/format.h>

#include <algorithm>

namespace plink {
namespace {

struct Modifier {
    std::string_view word;
    // Left at zero, they forbid numbers. A word taken as an argument does not count as one.
    std::size_t minNumbers = 0, maxNumbers = 0;
};

// clang-format off
constexpr Modifier kModifiers[] = {
    {"at", 3, 3}, {"x", 1, 1}, {"y", 1, 1}, {"z", 1, 1},
    {"rot", 3, 3}, {"rx", 1, 1}, {"ry", 1, 1}, {"rz", 1, 1}, {"scale", 1, 3},
    {"mirror"}, {"mirrorz"}, {"ring", 1, 2}, {"ringx", 1, 2}, {"ringz", 1, 2}, {"row", 4, 4}, {"repeat", 1, 1},
    {"if"}, {"still"}, {"stripes"}, {"bands"}, {"matte"}, {"shiny"}, {"glow"}, {"tread"}, {"flat"}, {"smooth"},
    {"sides", 1, 2}, {"round", 1, 1}, {"arc", 1, 1}, {"tip", 1, 1}, {"curve", 0, 1}, {"sym"}, {"mid"},
    {"taper", 1, 2}, {"lean", 2, 2}, {"rough", 1, 1}};
// clang-format on

constexpr std::string_view kTakeAWord[] = {"if", "stripes", "bands", "joint", "use"};

const Modifier* FindModifier(std::string_view word) {
    const auto found = std::ranges::find(kModifiers, word, &Modifier::word);
    return found == std::end(kModifiers) ? nullptr : found;
}

// Takes the clause off the front of the words.
Clause TakeClause(std::span<const std::string>& words) {
    Clause clause{words.front()};
    words = words.subspan(1);
    // The argument is taken before the numbers and whatever it looks like, so even a modifier's
    // name can serve as one.
    if (std::ranges::count(kTakeAWord, clause.word) > 0) {
        if (words.empty())
            throw RecipeError(fmt::format("\"{}\" needs a word after it", clause.word));
        clause.argument = words.front();
        words = words.subspan(1);
    }
    for (; !words.empty() && Expression::LooksLikeOne(words.front()); words = words.subspan(1))
        clause.numbers.push_back(Expression::Evaluate(words.front()));
    return clause;
}

} // namespace

// The range is checked before the fraction is cut off: with a maximum of 4, 3.9 counts as 3 but
// 4.5 is refused.
int Clause::Count(int min, int max) const {
    if (numbers.empty() || numbers.front() < float(min) || numbers.front() > float(max))
        throw RecipeError(fmt::format("\"{}\" takes a count from {} to {}", word, min, max));
    return int(numbers.front());
}

void Clause::RequireNumbers(std::size_t min, std::size_t max) const {
    if (numbers.size() < min || numbers.size() > max)
        throw RecipeError(fmt::format("\"{}\" takes {} numbers, not {}", word,
                                      min == max ? fmt::format("{}", min) : fmt::format("{} to {}", min, max),
                                      numbers.size()));
}

// Needs at least one word, for the verb, whose numbers are not checked here. Modifiers are
// recognised first, so their names cannot be colours. A setting is split at its first equals sign:
// "a=b=c" gives "a" and "b=c".
Statement::Statement(std::span<const std::string> words) : verb(TakeClause(words)) {
    while (!words.empty()) {
        Clause clause = TakeClause(words);
        if (const Modifier* modifier = FindModifier(clause.word)) {
            clause.RequireNumbers(modifier->minNumbers, modifier->maxNumbers);
            modifiers.push_back(std::move(clause));
        } else if (!clause.numbers.empty()) {
            throw RecipeError(fmt::format("\"{}\" is no modifier, so no number can follow it", clause.word));
        } else if (const std::size_t equals = clause.word.find('='); equals != std::string::npos) {
            settings.emplace_back(clause.word.substr(0, equals), clause.word.substr(equals + 1));
        } else if (color.empty()) {
            color = std::move(clause.word);
        } else {
            throw RecipeError(fmt::format("\"{}\" and \"{}\" cannot both be the colour", color, clause.word));
        }
    }
}

bool Statement::IsModifier(std::string_view word) {
    return FindModifier(word) != nullptr;
}

// Searches from the back, so a repeated modifier overrides the earlier one. The pointer leads into
// the modifiers and holds only until that list changes.
const Clause* Statement::Find(std::string_view word) const {
    const auto found =
        std::find_if(modifiers.rbegin(), modifiers.rend(), [&](const Clause& clause) { return clause.word == word; });
    return found == modifiers.rend() ? nullptr : &*found;
}

// Empty also when the modifier is there without a number, as "curve" may be; Has tells the two
// apart.
std::optional<float> Statement::Value(std::string_view word) const {
    const Clause* clause = Find(word);
    return clause && !clause->numbers.empty() ? std::optional(clause->numbers.front()) : std::nullopt;
}

} // namespace plink
