/*
 * Gives a panel's root a single back key component and runs the action stored in it.
 */
#include "hud/panels/PanelBackKey.h"

#include "engine/ui/Button.h"

namespace plink {

PanelBackKey& PanelBackKey::Of(SceneObject& panelRoot) {
    PanelBackKey* existing = panelRoot.Get<PanelBackKey>();
    return existing ? *existing : panelRoot.Add<PanelBackKey>();
}

void PanelBackKey::Presses(Button& button) {
    // The button's state is tested at the press, not here, so it may be hidden or disabled later.
    m_Action = {&button, [&button] {
                    if (button.IsRunning() && button.IsInteractable())
                        button.OnClicked.Raise();
                }};
}

void PanelBackKey::Act() const {
    // A copy, since the action may set another.
    const Callback<> action = m_Action;
    action();
}

} // namespace plink
