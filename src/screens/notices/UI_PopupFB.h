#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Asks whether to link the account to a social login for good, and starts that login.
class UI_PopupFB : public Component {
public:
    static void Build(SceneObject& root);

    void OnLoginBtnClicked();
    void LoggedInSuccessful();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace plink
