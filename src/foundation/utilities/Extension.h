#pragma once

#include "engine/scene/SceneObject.h"

namespace plink {

// Shorthands for the components of a scene object.
class Extension {
public:
    // The object's T, which is added first if it has none.
    template <class T>
    static T& AddComponentNotExist(SceneObject& object) {
        T* existing = object.Get<T>();
        return existing && !existing->IsDestroyRequested() ? *existing : object.Add<T>();
    }

    template <class T>
    static bool HasComponent(const SceneObject& object) {
        return object.Get<T>() != nullptr;
    }
};

} // namespace plink
