#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Button;

// Says what the back key does while its panel is on top. A panel needs one when closing it takes more than
// UI_Panel::OnCloseBtnClicked, or when it must not be dismissed. Set it in the builder, or again at any time:
//
//     PanelBackKey::Of(root).Presses(panel.close);
//     PanelBackKey::Of(Owner()).IsIgnored();
class PanelBackKey : public Component {
public:
    // The one on the panel's root, which is added if there is none.
    static PanelBackKey& Of(SceneObject& panelRoot);

    // The key clicks the button, as long as that is shown and interactable.
    void Presses(Button& button);
    void Runs(Callback<> action) { m_Action = std::move(action); }
    void IsIgnored() { m_Action = {}; }

    void Act() const;

private:
    Callback<> m_Action;
};

} // namespace plink
