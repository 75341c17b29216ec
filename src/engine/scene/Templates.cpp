/*
 * Keeps object builders by path and runs them to make objects. Find copies a builder out of the
 * registry as a template, and Instantiate opens a child, lets the builder fill it and then
 * finishes it.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Local.h"
#include "engine/scene/SceneGraph.h"

#include <map>

namespace plink {

namespace {

struct Registry {
    // The transparent comparison lets Find search with a string_view without making a string.
    std::map<std::string, ObjectBuilder, std::less<>> builders;
};

} // namespace

SceneObject& Instantiate(std::string name, const ObjectBuilder& build, SceneObject* parent) {
    SceneObject& object = SceneGraph::BeginChild(parent ? *parent : Scenes::ActiveRoot(), std::move(name));
    build(object);
    SceneGraph::Finish(object);
    return object;
}

SceneObject* Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent) {
    return objectTemplate ? &Instantiate(objectTemplate.name, objectTemplate.build, parent) : nullptr;
}

void Templates::Register(std::string path, ObjectBuilder build) {
    // Registering a path again replaces its builder; templates already handed out keep their copy.
    Local<Registry>().builders[std::move(path)] = std::move(build);
}

ObjectTemplate Templates::Find(std::string_view path) {
    const auto& builders = Local<Registry>().builders;
    const auto found = builders.find(path);
    if (found == builders.end())
        return {};
    // For "Prefab/UI/UI_Mail" the last slash is at 9, so the name starts at 10. Without a slash,
    // npos + 1 wraps to 0 and the whole path is the name.
    return {std::string(path.substr(path.rfind('/') + 1)), found->second};
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    for (const auto& entry : Local<Registry>().builders)
        paths.push_back(entry.first);
    return paths;
}

} // namespace plink
