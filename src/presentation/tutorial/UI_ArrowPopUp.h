#pragma once

#include "presentation/tutorial/TutorialArrow.h"

namespace plink {

// An arrow at a fixed place in its parent.
class UI_ArrowPopUp : public TutorialArrow {
public:
    float m_XOffset = 0.0f;
    float m_YOffset = 0.0f;
    // Which parts of the template show.
    bool m_ShowArrow = true;
    bool m_ShowPulse = true;

private:
    void OnStart() override;
};

} // namespace plink
