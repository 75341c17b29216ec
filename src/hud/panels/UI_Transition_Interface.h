#pragma once

#include "foundation/Singleton.h"

namespace plink {

class UI_AchievementsNew;

// Opens the HUD's secondary screens, and knows which of them are open.
class UI_Transition_Interface : public Singleton<UI_Transition_Interface> {
public:
    Handle<UI_AchievementsNew> m_AchievementsNew;
};

} // namespace plink
