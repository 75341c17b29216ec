#pragma once

#include "engine/scene/Templates.h"

#include <memory>

namespace plink {

enum class SceneLoadMode {
    // Replaces every loaded scene, which gets no more frames or input from the moment of asking.
    Single,
    Additive
};

// How far a load has come.
struct SceneLoad {
    float progress = 0.0f;
    bool done = false;
};

// The named scenes and their loading. A scene is a list of steps, each of which adds objects below the scene's root.
// A load runs one step a frame; after the last, every component is created and enabled in the order of the tree, and
// the scene becomes the active one. All of them start before the first of them gets a frame.
class Scenes {
public:
    static void Register(std::string name, std::vector<ObjectBuilder> steps);

    // Begins in the next frame. An unknown name is an error and gives a load that is done.
    static std::shared_ptr<const SceneLoad> Load(std::string_view name, SceneLoadMode mode);
    // Takes effect at the start of the next frame.
    static void Unload(std::string_view name);
    static bool IsLoaded(std::string_view name);
    // The active scene receives the objects that are made without a parent.
    static void SetActiveScene(std::string_view name);
    // True while whole scenes are being destroyed, by a load, an unload or quitting.
    static bool IsTearingDown();

    static SceneObject& ActiveRoot();
    // For what covers the game (see Engine::Cover). It survives scene loads and runs while the game is paused.
    static SceneObject& OverlayRoot();
    // The roots of the persistent objects, of each loaded scene and of the overlay, in that order.
    static std::vector<SceneObject*> Roots();
};

} // namespace plink
