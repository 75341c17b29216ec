#pragma once

#include "engine/scene/SceneObject.h"

namespace plink {

// Shifts animated parts of a model in world space, after the animator has posed them in each frame.
class PartOffsets : public Component {
public:
    struct Part {
        Handle<SceneObject> joint;
        Vec3 offset{0.0f};
    };

protected:
    template <class... Parts>
    static void Shift(const Parts&... parts) {
        for (const Part* part : {&parts...}) {
            if (part->joint)
                part->joint->SetPosition(part->joint->Position() + part->offset);
        }
    }
};

// For a crew that stands on a stage above a floor.
class Troop_Tiko_03_Offset : public PartOffsets {
public:
    Part floorJoint, floorOffsetNul, stageJoint, stageOffsetNul, shadowTiko1HmNul, shadowTiko2HmNul, shadowTiko3HmNul;

private:
    void OnAfterAnimation() override {
        Shift(floorJoint, floorOffsetNul, stageJoint, stageOffsetNul, shadowTiko1HmNul, shadowTiko2HmNul,
              shadowTiko3HmNul);
    }
};

// For a crew of three that carries a platform.
class Troop_Tiko_09_Offset : public PartOffsets {
public:
    Part platformJnt, grunt1, grunt2, grunt3;

private:
    void OnAfterAnimation() override { Shift(platformJnt, grunt1, grunt2, grunt3); }
};

} // namespace plink
