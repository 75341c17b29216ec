#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace plink {

// Keeps its object facing the main camera.
class LookAtCamera : public Component {
public:
    void OnFrame() override {
        if (const Camera* camera = Camera::Main())
            Owner().LookAt(camera->Owner().Position());
    }
};

} // namespace plink
