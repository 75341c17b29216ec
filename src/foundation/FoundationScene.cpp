/*
 * Builds the objects that the loading scene and the main scene start from, and fills their
 * components with the game's settings, pictures and templates. In the main scene AddFoundation
 * comes first and AddLoadCompleter last, while AddLoadingDriver serves the loading scene. Tables
 * at the top drive the loops that fill the skins and the effects, so a new one of these is a new
 * row there. The season and the required app version come from the platform's settings instead.
 */
#include "foundation/FoundationScene.h"

#include "economy/boosts/BoostType.h"
#include "engine/assets/Pictures.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Theme.h"
#include "foundation/Logging.h"
#include "foundation/input/HalyardInputManager.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/startup/LoadingScreen_Script.h"
#include "foundation/startup/MainSceneLoadCompleter.h"
#include "foundation/startup/ManagerLoaderScript.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/utilities/EnumNames.h"
#include "foundation/utilities/FunctionTimerManager.h"
#include "foundation/utilities/RunEvent.h"
#include "platform/Platform.h"
#include "platform/services/SheetTexts.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"

namespace plink {
namespace {

constexpr int kTroopCap = 40;

// Each skin with its base price in Sparks, in the order of its enumeration.
constexpr std::pair<IslandSkinEnum, int> kIslandSkins[] = {
    {IslandSkinEnum::BASIC, 1},   {IslandSkinEnum::WINTER, 10}, {IslandSkinEnum::SPRING, 10},
    {IslandSkinEnum::AUTUMN, 10}, {IslandSkinEnum::LAVA, 15},
};
constexpr std::pair<IslandHeadSkinEnum, int> kHeadSkins[] = {
    {IslandHeadSkinEnum::BASIC, 1},
    {IslandHeadSkinEnum::YUKATA, 5},
    {IslandHeadSkinEnum::SCARF, 5},
    {IslandHeadSkinEnum::HORNS, 8},
};

// Each row pairs a field of the registry with the path of its template. Pointers to members let
// one loop fill them all; an effect field without a row is not set by that loop.
constexpr std::pair<ObjectTemplate TemplateDataManager::*, const char*> kEffects[] = {
    {&TemplateDataManager::m_FXHQLevelUp, "Effects/FXHQLevelUp"},
    {&TemplateDataManager::m_FXIslandTikoUnlock, "Effects/FXIslandTikoUnlock"},
    {&TemplateDataManager::m_FXFacilityLevelUp, "Effects/FXFacilityLevelUp"},
    {&TemplateDataManager::m_FXFacilitySpawn, "Effects/FXFacilitySpawn"},
    {&TemplateDataManager::m_FXTroopSpawn, "Effects/FXTroopSpawn"},
    {&TemplateDataManager::m_FXBuildingHit1Tile, "Effects/FXBuildingHit1Tile"},
    {&TemplateDataManager::m_FXBuildingHit2Tile, "Effects/FXBuildingHit2Tile"},
    {&TemplateDataManager::m_FXBuildingHit3Tile, "Effects/FXBuildingHit3Tile"},
    {&TemplateDataManager::m_FXBuildingHit4Tile, "Effects/FXBuildingHit4Tile"},
    {&TemplateDataManager::m_FXBuildingSpawn1Tile, "Effects/FXBuildingSpawn1Tile"},
    {&TemplateDataManager::m_FXBuildingSpawn2Tile, "Effects/FXBuildingSpawn2Tile"},
    {&TemplateDataManager::m_FXBuildingSpawn3Tile, "Effects/FXBuildingSpawn3Tile"},
    {&TemplateDataManager::m_FXBuildingSpawn4Tile, "Effects/FXBuildingSpawn4Tile"},
    {&TemplateDataManager::m_FXPirateCannonFire, "Effects/FXPirateCannonFire"},
    {&TemplateDataManager::m_LightningChain, "Effects/LightningChain"},
    {&TemplateDataManager::m_FXCandyCane, "Effects/FXCandyCane"},
    {&TemplateDataManager::m_FXBoostUnlocked, "Effects/FXBoostUnlocked"},
    {&TemplateDataManager::m_FXItemsUnlocked, "Effects/FXItemsUnlocked"},
    {&TemplateDataManager::m_FXUnlockIconFeedback, "Effects/FXUnlockIconFeedback"},
    {&TemplateDataManager::m_FXCandyCaneBought, "Effects/FXCandyCaneBought"},
    {&TemplateDataManager::m_FXGemBought, "Effects/FXGemBought"},
    {&TemplateDataManager::m_FXSparksUsed, "Effects/FXSparksUsed"},
};

// Finds the season named in the platform's settings, in any mix of cases, because the name is put
// in capitals before it is matched. An empty name gives DEFAULT silently, and an unknown one gives
// it with an error in the log.
CurrentSeason DeployedSeason() {
    const std::string& name = Platform::Settings().season;
    const std::optional<CurrentSeason> season = ParseEnum<CurrentSeason>(Strings::ToUpper(name));
    // COUNT is an enumerator too, so its name could parse, but it is no season to play in.
    if (season && *season != CurrentSeason::COUNT)
        return *season;
    if (!name.empty())
        Logging::LogError("[Global_GameSettings] There is no season called " + name);
    return CurrentSeason::DEFAULT;
}

// Derives the ids and paths of each skin from its enumerator's name. WINTER gives the id
// ISLANDSKIN_WINTER, the picture UI/UIAssets/Skins/ISLANDSKIN_WINTER, then ISLAND_WINTER and
// SURROUNDINGS_WINTER, at 10 Sparks. Renaming an enumerator therefore changes which assets are
// looked for.
void AddSkins(Global_GameSettings& settings) {
    const auto picture = [](const std::string& id) { return Pictures::Find("UI/UIAssets/Skins/" + id); };
    for (const auto& [skin, price] : kIslandSkins) {
        const std::string name = NameOf(skin);
        const std::string id = "ISLANDSKIN_" + name;
        settings.m_IslandSkins.push_back({skin, id, picture(id), "ISLAND_" + name, "SURROUNDINGS_" + name, price});
    }
    for (const auto& [skin, price] : kHeadSkins) {
        const std::string name = NameOf(skin);
        const std::string id = "ISLANDHEADSKIN_" + name;
        // Here the name goes into the path in small letters: SCARF gives island/head_scarf, while
        // its id stays ISLANDHEADSKIN_SCARF.
        settings.m_IslandHeadSkins.push_back({skin, id, picture(id), "island/head_" + Strings::ToLower(name), price});
    }
}

// Sets everything at once except the required version, which waits for RunEvent. The lambda there
// refers to the settings component, which sits on the same object as the RunEvent that holds it.
void AddSettings(SceneObject& object) {
    auto& settings = object.Add<Global_GameSettings>();
    settings.m_ImportedBuildingData = "tables/buildings.csv";
    settings.m_ImportedTroopData = "tables/troops.csv";
    settings.m_MaximumNumberOfTroops = kTroopCap;
    settings.m_EnableTroopInteraction = true;
    settings.m_CurrentSeason = DeployedSeason();
    AddSkins(settings);

    // These tint a button's own colours, so white leaves it as it is.
    settings.m_OriginalButtonColor = kWhite;
    settings.m_OriginalButtonFontColor = kWhite;
    settings.m_DarkenedButtonColor = kit::kDarkened;
    settings.m_DarkenedButtonFontColor = Color::Hex(0xD8D2C8);
    settings.m_TransparentIconColor = kWhite.WithAlpha(0.5f);

    // Set at start, when the HUD is already listening for it.
    object.Add<RunEvent>().m_RunEvent.Add(&settings, [&settings] {
        settings.SetTargetApplicationNumberIOS(Platform::Settings().requiredAppVersion);
        settings.SetTargetApplicationNumber(Platform::Settings().requiredAppVersion);
    });
}

// The boost icons follow the order of kBoostTypes, so an icon's position in m_BoostIcons is that
// of its boost in that list.
void AddTemplateRegistry(SceneObject& object) {
    auto& registry = object.Add<TemplateDataManager>();
    registry.m_RudarImage = Pictures::Find(kit::kRudarIcon);
    registry.m_GemsImage = Pictures::Find(kit::kGemIcon);
    for (const BoostType boost : kBoostTypes)
        registry.m_BoostIcons.push_back(Pictures::Find("UI/UIAssets/UI_ICON_" + NameOf(boost)));
    for (const auto& [field, path] : kEffects)
        registry.*field = Templates::Find(path);
    // Tiles are found by the start of their path, so a new template under Tiles/ needs no row in a
    // table.
    for (const std::string& path : Templates::Paths()) {
        if (path.starts_with("Tiles/"))
            registry.m_TileTemplates.push_back(Templates::Find(path));
    }
    // Calling front on an empty list is undefined, so without tiles m_TileTemplate keeps its
    // initial value.
    if (!registry.m_TileTemplates.empty())
        registry.m_TileTemplate = registry.m_TileTemplates.front();
}

// In the order of Global_Localisation's icon tags.
void RegisterTextIcons() {
    // A picture is known by its place in this list, so inserting one in the middle would shift the
    // icons of the tags after it.
    Text::SetInlinePictures({"UI/UIAssets/UI_ICON_KOGG", std::string(kit::kRudarIcon), std::string(kit::kGemIcon),
                             "UI/UIAssets/UI_ICON_TIKO", "UI/UIAssets/UI_ICON_VARN", "UI/UIAssets/UI_ICON_SHADO",
                             "UI/UIAssets/UI_ICON_TROPHY", "UI/UIAssets/UI_ICON_WINTA", "UI/UIAssets/UI_ICON_FLAM",
                             "UI/UIAssets/UI_ICON_ROK", "UI/UIAssets/UI_ICON_WATA"});
}

} // namespace

// Sets the translator before the loading script is added. The lambda captures nothing, so it does
// not depend on the scene staying alive.
void AddLoadingDriver(SceneObject& root) {
    Platform::Texts().SetTranslator([](const std::string& id) { return Global_Localisation::GetText(id); });
    root.AddChild("LoadingDriver").Add<LoadingScreen_Script>().m_PrivacyPopupTemplate =
        Templates::Find("Prefab/UI/UI_PrivacyPolicy");
}

// The inline pictures are registered before the objects are added, and the settings and the
// registry are filled before the managers below them exist, so these can find both complete.
void AddFoundation(SceneObject& root) {
    RegisterTextIcons();
    AddSettings(root.AddChild("Global_GameSettings"));
    AddTemplateRegistry(root.AddChild("TemplateDataManager"));
    root.AddChild("HalyardInputManager").Add<HalyardInputManager>();
    root.AddChild("FunctionTimerManager").Add<FunctionTimerManager>();
    root.AddChild("Global_TransitionManager").Add<Global_TransitionManager>();
    root.AddChild("ManagerLoader").Add<ManagerLoaderScript>().m_UnloadLoadingScreen = true;
}

// Call this after everything else has been added to the scene, since its announcement would not
// cover an object added later.
void AddLoadCompleter(SceneObject& root) {
    root.AddChild("MainSceneLoadCompleter").Add<MainSceneLoadCompleter>();
}

} // namespace plink
