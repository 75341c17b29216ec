#include "screens/achievements/AchievementsScene.h"

#include "engine/scene/Templates.h"
#include "screens/achievements/UI_QuestButton.h"

namespace plink {

void RegisterAchievementTemplates() {
    Templates::Register("Prefab/UI/UI_QuestButton", UI_QuestButton::Build);
}

} // namespace plink
