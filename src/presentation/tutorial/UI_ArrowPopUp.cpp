/*
 * Lets the base class start first, then switches the two parts of an existing arrow and applies
 * the offsets.
 */
#include "presentation/tutorial/UI_ArrowPopUp.h"

#include "engine/scene/SceneObject.h"

namespace plink {

void UI_ArrowPopUp::OnStart() {
    TutorialArrow::OnStart();
    if (m_Arrow) {
        m_Arrow->Find(kImageName)->SetActive(m_ShowArrow);
        m_Arrow->Find(kPulseName)->SetActive(m_ShowPulse);
    }
    Owner().SetLocalPosition({m_XOffset, m_YOffset, 0.0f});
}

} // namespace plink
