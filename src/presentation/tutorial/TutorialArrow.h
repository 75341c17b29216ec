#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

// The base of an arrow that is placed on a screen. With a template it shows that in place of its own image; without
// one it spins about its upright axis.
class TutorialArrow : public Component {
public:
    static constexpr const char* kImageName = "UI_TutorialArrow_Image";
    static constexpr const char* kPulseName = "UI_TutorialArrow_Psys";
    // A throbbing arrow whose tip is at the object, over a ring.
    static ObjectTemplate Template();

    ObjectTemplate m_TutorialArrowTemplate;
    float m_RotationSpeed = 1.0f;

protected:
    void OnStart() override;
    void OnFrame() override;

    // Made from the template.
    Handle<SceneObject> m_Arrow;
};

} // namespace plink
