/*
 * Hands out models from a cache with one entry for each pair of name and variant. Find asks Exists
 * first, so a name without a recipe leaves no entry behind, and ModelBuilder runs only for a pair
 * that is new.
 */
#include "engine/assets/Models.h"

#include "engine/assets/Resources.h"
#include "engine/assets/recipe/ModelBuilder.h"
#include "engine/core/Local.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plink {
namespace {

// Malformed models are kept too, as null, so that each is reported once.
struct BuiltModels {
    std::map<std::pair<std::string, ModelVariant>, ModelRef> models;
};

} // namespace

ModelRef Models::Find(std::string_view name, const ModelVariant& variant) {
    if (!Exists(name))
        return nullptr;
    // The entry is made with null and then filled, so one lookup serves both the test and the
    // storing.
    const auto [entry, isNew] = Local<BuiltModels>().models.try_emplace({std::string(name), variant});
    if (isNew)
        entry->second = ModelBuilder::Build(std::string(name), variant);
    return entry->second;
}

bool Models::Exists(std::string_view name) {
    return Resources::Exists(Recipe::FileOf(name));
}

std::vector<std::string> Models::List(std::string_view prefix) {
    return Resources::ListNames(Recipe::kFolder, prefix, Recipe::kExtension);
}

std::size_t Models::BuiltCount() {
    // Counts the null entries of malformed models as well.
    return Local<BuiltModels>().models.size();
}

MeshRenderer& Models::AddTo(SceneObject& object, std::string_view name, const ModelVariant& variant) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetModel(Find(name, variant));
    return renderer;
}

} // namespace plink
