#pragma once

#include "engine/scene/SceneObject.h"

namespace plink {

// A glare whose object grows with its brightness.
class LensFlare : public Component {
public:
    void SetBrightness(float brightness) {
        m_Brightness = brightness;
        Owner().SetLocalScale(brightness);
    }
    float Brightness() const { return m_Brightness; }

private:
    float m_Brightness = 0.0f;
};

} // namespace plink
