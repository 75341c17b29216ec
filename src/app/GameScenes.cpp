/*
 * Puts the game together out of parts that other modules supply. StartGame registers the templates
 * and two named scenes, then loads the loading scene; the main scene is only registered here. A
 * scene is a list of builders, which take the root object and add components to it. Because the
 * order of adding is also the order of starting and stepping, the sequence of calls matters, both
 * inside a builder and in the list.
 */
#include "app/GameScenes.h"

#include "economy/EconomyScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/FoundationScene.h"
#include "foundation/startup/SceneNames.h"
#include "hud/HudScene.h"
#include "hud/panels/UI_Panel.h"
#include "menus/buildings/UI_BuildingEdit.h"
#include "menus/facilities/FacilitiesMenuScene.h"
#include "menus/gem_shop/GemShopScene.h"
#include "menus/hq/HQMenuScene.h"
#include "menus/item_list/ItemMenusScene.h"
#include "menus/prestige/PrestigeMenuScene.h"
#include "menus/seasonal_shop/SeasonalShopScene.h"
#include "player_data/PlayerDataScene.h"
#include "presentation/camera/CameraScene.h"
#include "presentation/effects/EffectsScene.h"
#include "presentation/hq/HQScene.h"
#include "presentation/models/FacilityModel.h"
#include "presentation/models/ItemModels.h"
#include "presentation/sound/SoundScene.h"
#include "presentation/tooltips/TooltipManager.h"
#include "presentation/tutorial/TutorialScene.h"
#include "screens/achievements/AchievementsScene.h"
#include "screens/calendar/CalendarScene.h"
#include "screens/mail/UI_Mail.h"
#include "screens/settings/SettingsScene.h"
#include "services/ads/AdsScene.h"
#include "services/analytics/AnalyticsScene.h"
#include "services/mail/MailScene.h"
#include "services/push/PushScene.h"
#include "services/screenshots/UI_ScreenshotCanvas.h"
#include "services/social/SocialScene.h"
#include "world/buildings/BuildingsScene.h"
#include "world/raids/RaidScene.h"
#include "world/skins/SkinsScene.h"
#include "world/tiles/TilesScene.h"
#include "world/troops/TroopScene.h"

// Components are created, enabled, started and stepped in the order in which they are added here.
namespace plink {

namespace {

void RegisterTemplates() {
    RegisterTileTemplates();
    RegisterSkinTemplates();
    // The admin console repeats this call for itself, since it runs none of the other
    // registrations here.
    ItemModels::RegisterIcons();
    RegisterFacilityTemplates();
    RegisterBuildingTemplates();
    RegisterTroopTemplates();
    RegisterRaidTemplates();
    RegisterEffectTemplates();
    RegisterHudTemplates();
    // The mail panel is tied to its enum value directly, by handing over its build function.
    UI_Panel::Register(PanelEnum::UI_Mail, UI_Mail::Build);
    RegisterGemShopTemplates();
    RegisterSeasonalShopTemplates();
    RegisterTutorialTemplates();
    RegisterPrestigeMenuTemplates();
    RegisterAchievementTemplates();
    RegisterCalendarTemplates();
    RegisterItemMenuTemplates();
    RegisterSettingsTemplates();
}

void BuildLoadingScreen(SceneObject& root) {
    AddPreferences(root);
    AddLoadingScreen(root);
    AddLoadingDriver(root);
}

// Settings, texts and sound come first: everything after them uses them while it starts.
void BuildBasics(SceneObject& root) {
    AddFoundation(root);
    AddAnalytics(root);
    AddSound(root);
}

// The player's data, the economy and the online services.
void BuildRules(SceneObject& root) {
    AddPlayerData(root);
    AddEconomy(root);
    AddMail(root);
    AddPush(root);
    AddAds(root);
    AddSocialNetwork(root);
}

// The camera, the island and what stands and moves on it.
void BuildWorld(SceneObject& root) {
    AddCamera(root);
    AddTiles(root);
    AddIslandScenery(root);
    AddHQHead(root);
    AddBuildings(root);
    AddTroops(root);
}

// The HUD and its menus, and last the tutorial, which steers them.
void BuildInterface(SceneObject& root) {
    // The HUD comes before the menus, so it is created and started before them.
    AddHud(root);
    AddHQMenu(root);
    AddFacilitiesMenu(root);
    AddGemShop(root);
    AddPrestigeShop(root);
    AddEffects(root);
    AddRaids(root);
    AddBuildingEditControls(root);
    UI_ScreenshotCanvas::AddTo(root);
    AddItemMenus(root);
    AddTooltips(root);
    AddTutorial(root);
    // Added even after the tutorial, so that it starts and steps once all the rest of the main
    // scene has had its turn.
    AddLoadCompleter(root);
}

} // namespace

void RegisterGame() {
    RegisterTemplates();
    Scenes::Register(kLoadingSceneName, {BuildLoadingScreen});
    // The builders stand in order of dependence. A component that needs another one while it
    // starts belongs after it, in the same builder or in a later one.
    Scenes::Register(kMainSceneName, {BuildBasics, BuildRules, BuildWorld, BuildInterface});
}

// Serves as the start function of the game and of the driver's "game" program, and ends
// StartDevelopment. Registration comes first because Load is given only a name. The driver calls
// this once for each engine that it starts, so it can run several times in one process.
void StartGame() {
    RegisterGame();
    Scenes::Load(kLoadingSceneName, SceneLoadMode::Single);
}

} // namespace plink
