/*
 * Sets whether a button takes presses and shows it through opacity, 1.0 or 0.5, on the backing,
 * label and icon, skipping a part that is absent.
 */
#include "hud/widgets/ButtonScript.h"

#include "engine/ui/Button.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {

void ButtonScript::SetClickable(bool isClickable) {
    const float opacity = isClickable ? 1.0f : 0.5f;
    if (m_Button) {
        m_Button->SetInteractable(isClickable);
        if (Image* backing = m_Button->Backing())
            backing->SetAlpha(opacity);
    }
    if (m_Text)
        m_Text->SetTextAlpha(opacity);
    if (m_Icon)
        m_Icon->SetAlpha(opacity);
}

} // namespace plink
