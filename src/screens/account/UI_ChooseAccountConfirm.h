#pragma once

#include "engine/scene/Component.h"
#include "player_data/account/UserData.h"

namespace plink {

class UI_ChooseAccount;
class UI_TextmeshWithUnderlay;

// Repeats the choice of an account with a warning. The device's account then goes on under a new user id; the cloud's
// reloads the game and is restored.
class UI_ChooseAccountConfirm : public Component {
public:
    static void Build(SceneObject& root);

    void Init(const UserData& chosen, bool isLocalAccount, UI_ChooseAccount& parent);
    void OnConfirmButtonClicked();
    void OnCancelButtonClicked();

private:
    Handle<UI_TextmeshWithUnderlay> m_DescriptionText, m_AccountTitleText, m_AccountContentText;
    Handle<UI_ChooseAccount> m_Parent;
    UserData m_ChosenUser;
    bool m_IsLocalAccountChosen = true;
};

} // namespace plink
