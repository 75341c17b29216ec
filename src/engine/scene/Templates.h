#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

class SceneObject;

// Fills a new, empty object with children and components. No hook of theirs runs until the builder returns.
using ObjectBuilder = std::function<void(SceneObject& root)>;

// A recipe for an object. An empty one stands for "none".
struct ObjectTemplate {
    std::string name;
    ObjectBuilder build;

    explicit operator bool() const { return bool(build); }
};

// Builds an object as the last child of the parent, or in the active scene without one, and runs OnCreate and OnEnable
// of its components before returning. Below an object that is itself being built, those hooks wait for that builder.
SceneObject& Instantiate(std::string name, const ObjectBuilder& build, SceneObject* parent = nullptr);
// Null for an empty template.
SceneObject* Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr);

// The templates that can be asked for by resource path, such as "Prefab/UI/UI_Mail".
class Templates {
public:
    // Objects made from it are named after the last segment of the path.
    static void Register(std::string path, ObjectBuilder build);
    // Empty when nothing is registered under the path.
    static ObjectTemplate Find(std::string_view path);
    // In alphabetical order.
    static std::vector<std::string> Paths();
};

} // namespace plink
