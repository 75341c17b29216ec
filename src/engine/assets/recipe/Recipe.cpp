/*
 * Cuts a recipe's text into a tree of lines by their indentation, and keeps each shipped recipe
 * once it has been parsed. Load reads the resource and hands its text to Parse, which splits a
 * line into words and uses a stack of open blocks to find the line's parent. Blank and comment
 * lines are dropped, but still count toward the line numbers.
 */
#include "engine/assets/recipe/Recipe.h"

#include "engine/assets/Resources.h"
#include "engine/core/Local.h"

#include <fmt/format.h>

#include <map>

namespace plink {
namespace {

constexpr std::string_view kBlanks = " \t\r";

struct LoadedRecipes {
    std::map<std::string, Recipe, std::less<>> byName;
};

// A "#" on its own begins a comment; one that is joined to a word begins a colour.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = 0; (start = line.find_first_not_of(kBlanks, start)) != line.npos;) {
        const std::string_view word = line.substr(start, line.find_first_of(kBlanks, start) - start);
        if (word == "#" || (words.empty() && word.front() == '#'))
            break;
        words.emplace_back(word);
        start += word.size();
    }
    return words;
}

} // namespace

Recipe Recipe::Parse(std::string file, std::string_view text) {
    struct Block {
        std::size_t indent;
        std::vector<RecipeLine>* lines;
    };
    Recipe recipe{std::move(file)};
    std::vector<Block> open{{0, &recipe.lines}};
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        std::vector<std::string> words = SplitWords(line);
        if (words.empty())
            continue;
        const std::size_t indent = line.find_first_not_of(kBlanks);
        // The pointers in the stack stay good because a list grows only while its block is the
        // innermost: deeper blocks, which point into its last line, are popped first. An indented
        // first line opens no block and fails the check below.
        if (indent > open.back().indent && !open.back().lines->empty())
            open.push_back({indent, &open.back().lines->back().children});
        // Indents are unsigned and the outermost block's is 0, so this cannot empty the stack.
        while (indent < open.back().indent)
            open.pop_back();
        if (indent != open.back().indent)
            throw RecipeError("the indentation matches no line above", recipe.file, number);
        open.back().lines->push_back({number, std::move(words)});
    }
    return recipe;
}

std::string Recipe::FileOf(std::string_view name) {
    return fmt::format("{}{}{}", kFolder, name, kExtension);
}

const Recipe& Recipe::Load(std::string_view name) {
    auto& loaded = Local<LoadedRecipes>().byName;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const std::optional<std::string> text = Resources::Read(FileOf(name));
    if (!text)
        throw RecipeError(fmt::format("there is no recipe \"{}\"", name));
    // Parse runs before the insertion, so a recipe that throws is not kept. References into a map
    // survive later insertions.
    return loaded.emplace(name, Parse(FileOf(name), *text)).first->second;
}

} // namespace plink
