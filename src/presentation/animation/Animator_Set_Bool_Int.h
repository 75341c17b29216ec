#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace plink {

// Gives its object's animator the parameters "Bool" and "Int", those that it declares, whenever it is shown.
class Animator_Set_Bool_Int : public Component {
public:
    static bool HasParameter(std::string_view paraName, const Animator& animator) {
        return animator.HasParameter(paraName);
    }

    bool m_Bool = false;
    int m_Int = 0;

private:
    void OnEnable() override {
        if (auto* animator = Owner().Get<Animator>()) {
            animator->SetBool("Bool", m_Bool);
            animator->SetInt("Int", m_Int);
        }
    }
};

} // namespace plink
