/*
 * Builds the economy's part of the scene from the tables. The tables go into the settings first,
 * because the facility objects are made from the records there. The managers, the HQ and the
 * facilities follow, and last the income object with its boosts, which are looked up again by type
 * to wire the manager's buttons. The readers take cells strictly from left to right, so the order
 * of the reads is the order of a table's columns.
 */
#include "economy/EconomyScene.h"

#include "economy/TableRow.h"
#include "economy/achievements/AchievementsDataManager.h"
#include "economy/boosts/ActiveVaziRateBoost.h"
#include "economy/boosts/AutoTapBoost.h"
#include "economy/boosts/BoostDataContainer.h"
#include "economy/boosts/InstantVaziBoost.h"
#include "economy/calendar/CalendarDataManager.h"
#include "economy/facilities/FacilitiesManager.h"
#include "economy/facilities/FacilityData.h"
#include "economy/facilities/FacilityRuntimeData.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "economy/income/ActiveRudarGenerator.h"
#include "economy/income/RudarGenerationManager.h"
#include "economy/income/TappingManager.h"
#include "economy/shops/RealSeasonalShopDataManager.h"
#include "economy/shops/ShopProductsDataManager.h"
#include "economy/story/StoryEventsManager.h"
#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/Global_GameSettings.h"

namespace plink {

namespace {

// How the camera inspects a facility: from its front, aimed below its foot so that it stands clear of the open menu.
constexpr float kInspectHeight = -0.5f;
constexpr float kInspectTiltDegrees = 25.0f;
constexpr float kInspectZoom = 0.28f;

constexpr int kChickStoryHQLevel = 320;

// Each Next call consumes one cell, so moving a statement that reads the row shifts every later
// column. The index counts facilities from 0 and serves as the ability's facility id.
FacilityData ReadFacility(TableRow& row, int index) {
    FacilityData facility;
    facility.m_FacilityName = row.NextText();
    facility.hqUnlockLevel = row.NextInt();
    facility.m_FirstUpgradeCost = row.NextText();
    facility.m_UpgradeCostMultiplier = row.NextFloat();
    facility.m_BaseIncomeRate = row.NextInt();
    facility.m_IncomeRatePerLevel = row.NextInt();

    FacilityPrestigeData& ability = facility.m_PrestigeData.emplace();
    ability.m_FacilityID = index;
    ability.m_BoostType = row.NextEnum<PrestigeAbilityBoostType>();
    ability.m_BoostValue = row.NextInt();
    ability.m_CostVariationType = row.NextEnum<SparkCostVariation>();
    ability.m_PrestigeAbilityNameLocalizationID = "FACILITY_1_PRESTIGE_NAME";
    ability.m_PrestigeAbilityLocalizationDescriptionID = row.NextText();

    // The braces matter: they evaluate the three reads from left to right, so the cells land in x,
    // y and z. Arguments in parentheses would have no such guaranteed order.
    facility.m_Position = Vec3{row.NextFloat(), row.NextFloat(), row.NextFloat()};
    facility.m_Yaw = row.NextFloat();
    facility.m_InspectCameraAnchor = facility.m_Position + kUp * kInspectHeight;
    // The camera looks opposite to the way the facility faces: a yaw of 90 gives 270, and 270
    // gives 450, which wraps to 90.
    facility.m_InspectCameraAngle = std::fmod(facility.m_Yaw + 180.0f, 360.0f);
    facility.m_InspectCameraTiltAngle = kInspectTiltDegrees;
    facility.m_InspectCameraZoomValue = kInspectZoom;

    facility.m_OriginalTemplate = Templates::Find("Facilities/" + facility.m_FacilityName);
    // Icon names count from 1 with two digits: index 0 is FAC_01, index 8 is FAC_09 and index 9 is
    // FAC_10.
    facility.m_IconSprite = Pictures::Find(
        (index < 9 ? "UI/UIAssets/FacilityIcons/FAC_0" : "UI/UIAssets/FacilityIcons/FAC_") + std::to_string(index + 1));
    return facility;
}

void AddHQ(SceneObject& root) {
    SceneObject& object = root.AddChild("HQ");
    // The generator is added before the HQ data, which keeps a link to it.
    auto& generator = object.Add<ActiveRudarGenerator>();
    auto& hq = object.Add<HQ_RuntimeData>();
    hq.m_HQVaziGenScript = generator;
    hq.m_ReferenceData = "tables/hq_levels.tsv";
}

// Any type other than the two named cases becomes a rate boost, so a new kind of boost needs its
// own case here.
std::unique_ptr<BoostController> MakeBoost(BoostType type) {
    switch (type) {
    case BoostType::BOOST_AUTOTAP:
        return std::make_unique<AutoTapBoost>();
    case BoostType::BOOST_INSTANTKOINS:
        return std::make_unique<InstantVaziBoost>();
    default:
        return std::make_unique<ActiveVaziRateBoost>();
    }
}

void AddBoosts(SceneObject& parent) {
    // One row makes one child object. The type names both that object and the text with its unlock
    // data, so a new row also needs a text of that name.
    for (TableRow& row : TableRow::Load("tables/boosts/boosts.tsv")) {
        const auto type = row.NextEnum<BoostType>();
        std::unique_ptr<BoostController> boost = MakeBoost(type);
        boost->m_UnlockHQLevel = row.NextInt();
        boost->m_ActiveDurationStartSeconds = row.NextInt();
        boost->m_CooldownDuration = row.NextInt();
        boost->m_BoostUnlockData = Resources::Require("tables/boosts/" + NameOf(type) + ".txt");
        // The container takes over the controller as soon as it is made; FindBoost relies on this,
        // since it reads the controller without a null check.
        parent.AddChild(NameOf(type)).Add<BoostDataContainer>().m_BoostController = std::move(boost);
    }
}

// Gives the facility and its building site the same position and yaw, so that one can take the
// other's place without moving.
SceneObject& AddAtPlace(SceneObject& parent, std::string name, const FacilityData& facility,
                        const ObjectTemplate& model) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(facility.m_Position);
    object.SetLocalEuler({0.0f, facility.m_Yaw, 0.0f});
    Instantiate(model, &object);
    return object;
}

void AddFacilities(SceneObject& root, const Global_GameSettings& settings) {
    SceneObject& parent = root.AddChild("Facilities");
    auto& manager = parent.Add<FacilitiesManager>();
    const ObjectTemplate placeholder = Templates::Find("Facilities/Placeholder");
    // Both lists of the manager grow by one entry per facility, in the order of the settings, so
    // the same index means the same facility in all three. Skipping a facility in only one of them
    // would break that.
    for (const FacilityData& facility : settings.m_FacilitiesData) {
        SceneObject& object = AddAtPlace(parent, facility.m_FacilityName, facility, facility.m_OriginalTemplate);
        object.Add<FacilityRuntimeData>();
        // The finished look starts hidden; the placeholder made next stands in the same spot.
        object.SetActive(false);
        manager.m_OriginalFacilities.emplace_back(object);
        manager.m_ConstructionMeshes.emplace_back(
            AddAtPlace(parent, facility.m_FacilityName + "_Site", facility, placeholder));
    }
}

// The reload destroys the objects of the achievements and the calendars, so each manager has its own.
void AddProgression(SceneObject& root) {
    auto& achievements = root.AddChild("AchievementsDataManager").Add<AchievementsDataManager>();
    achievements.m_AchievementsUnlockData = "tables/achievements.csv";
    achievements.m_DailyAchievementsUnlockData = "tables/daily_achievements.csv";
    achievements.m_QuestUnlockData = "tables/quests.csv";

    auto& story = root.AddChild("StoryEventsManager").Add<StoryEventsManager>();
    story.LoadStoryLines("tables/story_quests.tsv");
    story.m_Quest4TriggerLevel = kChickStoryHQLevel;

    root.AddChild("CalendarDataManager").Add<CalendarDataManager>().m_NormalCalendarData = "tables/calendar.tsv";
}

void AddShops(SceneObject& root) {
    using enum CurrentSeason;
    auto& shop = root.AddChild("RealSeasonalShopDataManager").Add<RealSeasonalShopDataManager>();
    // The shop gets one table name per season, in the order written here.
    for (const CurrentSeason season : {CHRISTMAS, CHINESENEWYEAR, SPRING, EASTER})
        shop.m_RealSeasonalShopData.push_back("tables/seasonal/" + NameOf(season) + ".tsv");
    ShopProductsDataManager::InitData();
}

} // namespace

// Each list is cleared before it is filled, so a second call replaces the records instead of
// doubling them.
void LoadEconomyTables(Global_GameSettings& settings) {
    settings.m_HQCostScalingData.clear();
    // As a braced list, the four reads run from left to right and match the columns.
    for (TableRow& row : TableRow::Load("tables/hq_cost_segments.tsv"))
        settings.m_HQCostScalingData.push_back({row.NextInt(), row.NextInt(), row.NextText(), row.NextFloat()});

    settings.m_PrestigeLevelIntervalData.clear();
    for (TableRow& row : TableRow::Load("tables/prestige_intervals.tsv"))
        settings.m_PrestigeLevelIntervalData.push_back({row.NextInt(), row.NextInt(), row.NextInt()});

    settings.m_FacilitiesData.clear();
    // The size is taken before the new record is pushed, so it is the number of facilities read so
    // far: 0 for the first row, 1 for the second.
    for (TableRow& row : TableRow::Load("tables/facilities.tsv"))
        settings.m_FacilitiesData.push_back(ReadFacility(row, static_cast<int>(settings.m_FacilitiesData.size())));
}

// The income manager comes last: when the player loads, it finds the rates of the HQ and the facilities set.
void AddEconomy(SceneObject& root) {
    Global_GameSettings& settings = *root.GetInChildren<Global_GameSettings>();
    // This comes before AddFacilities, which makes one pair of objects for each facility record
    // loaded here.
    LoadEconomyTables(settings);
    AddProgression(root);
    AddShops(root);
    AddHQ(root);
    AddFacilities(root, settings);

    SceneObject& income = root.AddChild("Income");
    auto& manager = income.Add<RudarGenerationManager>();
    income.Add<TappingManager>();
    // The three look-ups below search under the income object, so the boosts must exist by now,
    // and the table must have a row for each of the three types.
    AddBoosts(income);
    manager.m_AutoTapButton = FindBoost(income, BoostType::BOOST_AUTOTAP);
    manager.m_InstaRudarButton = FindBoost(income, BoostType::BOOST_INSTANTKOINS);
    manager.m_ActiveVaziRateButton = FindBoost(income, BoostType::BOOST_ACTIVEKOINSRATE);
}

// Compares the type that the controller itself reports, not the object's name, and returns the
// first match. A type that is absent ends in Log::Fatal, so callers have no null to handle.
BoostDataContainer& FindBoost(const SceneObject& root, BoostType type) {
    for (BoostDataContainer* boost : root.GetAllInChildren<BoostDataContainer>()) {
        if (boost->m_BoostController->GetBoostType() == type)
            return *boost;
    }
    Log::Fatal("[FindBoost] The scene has no " + NameOf(type));
}

} // namespace plink
