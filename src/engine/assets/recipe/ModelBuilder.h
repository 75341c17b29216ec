#pragma once

#include "engine/assets/recipe/Recipe.h"
#include "engine/assets/recipe/RecipeScope.h"
#include "engine/assets/recipe/Statement.h"

#include <random>

namespace plink {

// Carries out a recipe, line by line, for one variant. assets/models/README.md describes the language.
class ModelBuilder {
public:
    // Null, with one error that names the file and line, if the recipe is malformed.
    static ModelRef Build(std::string name, const ModelVariant& variant);
    // The same for a recipe that is not shipped.
    static ModelRef BuildFromText(std::string name, std::string_view text, const ModelVariant& variant = {});

private:
    using Lines = std::span<const RecipeLine>;
    using Words = std::vector<std::string>;

    struct Part {
        const std::string* file;
        const RecipeLine* definition;
    };

    explicit ModelBuilder(Model& model) : m_Model(model) {}
    template <class GetRecipe>
    static ModelRef Make(std::string name, const ModelVariant& variant, GetRecipe getRecipe);

    void RunLines(const std::string& file, Lines lines, RecipeScope& scope);
    // Returns false if the line is not one that declares something.
    bool Declare(const std::string& file, const RecipeLine& line, RecipeScope& scope);
    void DeclarePalette(const Words& words, RecipeScope& scope) const;
    void PlaceCopies(const std::string& file, const RecipeLine& line, const RecipeScope& scope);
    void Place(const Statement& statement, RecipeScope& scope);
    void PlacePart(const Part& part, const Statement& statement, const RecipeScope& scope);
    void AddJoint(const std::string& name, RecipeScope& scope);
    void AddShape(const Statement& statement, const RecipeScope& scope);
    // Replaces each $name by its value.
    Words FillIn(std::span<const std::string> words, const RecipeScope& scope);

    Model& m_Model;
    std::map<std::string, Part, std::less<>> m_Parts;
    std::optional<float> m_ShadeHeight;
    // Not the game's chance: a recipe always gives the same model.
    std::minstd_rand m_Chance;
    int m_Depth = 0;
    int m_Placed = 0;
};

} // namespace plink
