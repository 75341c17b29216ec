#pragma once

#include "engine/scene/Component.h"
#include "player_data/account/UserData.h"

namespace plink {

class ChoiceCard;
class UI_Button;

// Shows the account on this device beside the one in the cloud, and lets the player keep one of them. It has no way
// out but a confirmed choice, and stays above any panel that opens while it waits.
class UI_ChooseAccount : public Component {
public:
    static void Build(SceneObject& root);

    // Copies both records: the cloud's does not outlive the call.
    void Init(const UserData& currentData, const UserData& cloudData);
    void ToggleTickVisibility(bool isCurrentVisible);
    void PushToTop();

    void OnCurrentButtonClicked() { ToggleTickVisibility(true); }
    void OnCloudButtonClicked() { ToggleTickVisibility(false); }
    void OnConfirmButtonClicked();
    // Returns to choosing, after the confirmation was cancelled.
    void Refresh();
    void CloseThisPanel();

private:
    void OnFrame() override;

    Handle<ChoiceCard> m_CurrentButton, m_CloudButton;
    Handle<UI_Button> m_ConfirmButton;
    Handle<SceneObject> m_DarkenedObject;
    UserData m_CurrentUser, m_CloudUser;
    bool m_IsCurrentChosen = true;
    bool m_IsConfirmPanelOpen = false;
};

} // namespace plink
