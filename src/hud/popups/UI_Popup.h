#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

// The game's one message box. Its texts are given in the player's language.
class UI_Popup : public Component {
public:
    void SetupPopupOneButton(const std::string& titleId, const std::string& msgId, const std::string& confirmBtnText,
                             Callback<> confirmAction, bool useRedButton);
};

} // namespace plink
