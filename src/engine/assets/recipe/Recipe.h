#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace plink {

// One statement of a recipe, with the lines that are indented below it.
struct RecipeLine {
    int number = 0;
    std::vector<std::string> words;
    std::vector<RecipeLine> children;
};

// What is wrong with a recipe. Whoever knows the file and line fills them in on the way up.
struct RecipeError : std::runtime_error {
    explicit RecipeError(const std::string& problem, std::string file = {}, int line = 0)
        : std::runtime_error(problem), file(std::move(file)), line(line) {}

    std::string file;
    int line;
};

// A model's text, cut into a tree of lines.
struct Recipe {
    // Throws RecipeError.
    static Recipe Parse(std::string file, std::string_view text);
    // The resource that holds the shipped recipe of that name.
    static std::string FileOf(std::string_view name);
    // Parsed once in a run. Throws RecipeError.
    static const Recipe& Load(std::string_view name);

    static constexpr std::string_view kFolder = "models/";
    static constexpr std::string_view kExtension = ".model";

    std::string file;
    std::vector<RecipeLine> lines;
};

} // namespace plink
