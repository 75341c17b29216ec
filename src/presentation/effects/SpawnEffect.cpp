/*
 * Builds an effect from its template and places it inside the callback, after the build, so that
 * nothing in the template overrides the given place.
 */
#include "presentation/effects/SpawnEffect.h"

#include "engine/scene/SceneObject.h"

namespace plink {

SceneObject* SpawnEffect(const ObjectTemplate& effect, Vec3 position, Quat rotation) {
    if (!effect)
        return nullptr;
    return &Instantiate(effect.name, [&](SceneObject& root) {
        effect.build(root);
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

} // namespace plink
