#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <array>

namespace plink {

// One tree of objects: a loaded scene, the persistent objects or the overlay.
struct Scene {
    std::string name;
    std::unique_ptr<SceneObject> root;
    bool beingReplaced = false;
    bool covered = false;
};

// Runs the life of every component: the hooks of a frame in their order, and destruction.
// Internal to the engine: game code goes through SceneObject, Component and Scenes.
class SceneGraph {
public:
    // Its root is under construction until Finish is called on it.
    static std::unique_ptr<Scene> NewScene(std::string name);
    static SceneObject& BeginChild(SceneObject& parent, std::string name);
    static void Finish(SceneObject& object);

    std::uint64_t NextSerial() { return ++m_LastSerial; }
    void Join(Component& component);
    void NoteStopped(const Component& component);

    void RunStarts();
    // Starts what has not started yet, then calls the hook of every running component that has it.
    void Run(detail::Hook hook);
    // Calls on each started, running component below the root, in the order of the tree.
    static void Notify(const SceneObject& root, const std::function<void(Component&)>& call);

    void DestroyLater(SceneObject& object) { m_DoomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { m_DoomedComponents.emplace_back(component); }
    void DestroyDoomed();
    // Disables and destroys every component of the scenes, whose objects the caller then frees.
    void TearDown(std::span<const std::unique_ptr<Scene>> scenes);

private:
    struct HookList {
        std::vector<Component*> members;
        std::vector<Component*> joining;
        bool hasStopped = false;
    };

    void Tidy(detail::Hook hook);
    void Retire(const std::function<std::vector<Component*>()>& gather);

    std::array<HookList, detail::kHookCount> m_Hooks;
    std::vector<Handle<Component>> m_Unstarted;
    std::vector<Handle<SceneObject>> m_DoomedObjects;
    std::vector<Handle<Component>> m_DoomedComponents;
    std::uint64_t m_LastSerial = 0;
};

} // namespace plink
