#pragma once

#include "engine/scene/Component.h"

namespace plink {

class UserData;

// Shows the account on this device beside the one in the cloud, and lets the player keep one of them.
class UI_ChooseAccount : public Component {
public:
    // Copies what it needs: the cloud record does not outlive the call.
    void Init(const UserData& current, const UserData& cloud);
};

} // namespace plink
