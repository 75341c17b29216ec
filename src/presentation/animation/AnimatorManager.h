#pragma once

#include "foundation/Singleton.h"

namespace plink {

class Animator;

// Lists the animators that its scene began with, but for those of the interface, the logo and the HQ's head.
class AnimatorManager : public Singleton<AnimatorManager> {
public:
    std::vector<Handle<Animator>> m_AnimatorList;

private:
    void Initialise() override { ReportDuplicate(); }
    void OnStart() override;
};

} // namespace plink
