#pragma once

#include <span>

namespace plink {

class SceneObject;

struct ToolScene {
    // Of the scene, and of its button in the launcher.
    const char* name;
    const char* caption;
    void (*build)(SceneObject& root);
};

std::span<const ToolScene> ToolScenes();

} // namespace plink
