#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The screen of quests and achievements.
class UI_AchievementsNew : public Component {
public:
    void Init(int whichTab, int subTab);
};

} // namespace plink
