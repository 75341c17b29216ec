/*
 * Registers the Build function of each achievement object, the button under its prefab path and
 * the panels under their PanelEnum, and so must run before one of them is asked for.
 */
#include "screens/achievements/AchievementsScene.h"

#include "hud/panels/UI_Panel.h"
#include "screens/achievements/UI_Achievements.h"
#include "screens/achievements/UI_AchievementsNew.h"
#include "screens/achievements/UI_QuestButton.h"
#include "screens/achievements/UI_QuestChainPopup.h"

namespace plink {

void RegisterAchievementTemplates() {
    Templates::Register("Prefab/UI/UI_QuestButton", UI_QuestButton::Build);
    UI_Panel::Register(PanelEnum::UI_AchievementsNew, UI_AchievementsNew::Build);
    UI_Panel::Register(PanelEnum::UI_Achievements, UI_Achievements::Build);
    UI_Panel::Register(PanelEnum::UI_QuestChainPopup, UI_QuestChainPopup::Build);
}

} // namespace plink
