/*
 * Fills the statistics screen with the player's town, achievements, income and collections.
 * Initialise is the way in: it reads the account and the managers once and writes the results into
 * the widgets. Nothing here follows later changes, so the figures stand until Initialise runs
 * again. The lists of buildings and troops share one template that rebuilds their rows.
 */
#include "screens/statistics/UI_PlayerStats.h"

#include "economy/achievements/AchievementsDataManager.h"
#include "economy/facilities/FacilitiesManager.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "hud/widgets/AmountText.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "screens/shared/Dialogs.h"
#include "screens/statistics/UI_PlayerStats_Item.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/Building_DataScript.h"

namespace plink {

using namespace screens;

namespace {

constexpr int kMillisecondsPerMinute = 60'000;
constexpr int kMinutesPerHour = 60;

template <class Kinds>
void ShowOwnedKinds(const Kinds& kinds, const char* titleId, UI_TextmeshWithUnderlay& title, SceneObject& parent) {
    // Counts the entries of the list: three kinds under a title T with the total word W read "T(3
    // W)".
    title.SetText(
        Strings::Format("{0}({1} {2})", Localised(titleId), kinds.size(), Localised("MENU_INVENTORY_PANEL_TOTAL")));
    // Clears the rows of an earlier call, which would otherwise be listed twice.
    parent.DestroyChildren();
    for (const auto& kind : kinds)
        Instantiate(kind.m_TechName, UI_PlayerStats_Item::Build, &parent)
            .template Get<UI_PlayerStats_Item>()
            ->Initialise(kind);
}

} // namespace

void UI_PlayerStats::Initialise() {
    m_PlayerName->SetText(Account().m_UserData.m_UserName);
    m_HQLevel->SetText("Lv " + std::to_string(Account().GetHQLevel()));
    CalculateTownType();
    ShowAchievements();
    ShowFigures();
    ShowFacilities();
    PopulateBuildingsUnlocked();
    PopulateTroopsUnlocked();
    // Comes last because the rows added above change the height of the content.
    ResizeContentRect();
}

// Names the town after the people with the most buildings, told by a tag in each building's
// m_TechName. A tie for first place makes it a mixed town.
void UI_PlayerStats::CalculateTownType() {
    struct People {
        const char* tag;
        const char* townTypeId;
        int buildings = 0;
    };
    People peoples[] = {{"TIKO", "POPUP_STATS_TOWNTYPE_TIKO"},
                        {"VARN", "POPUP_STATS_TOWNTYPE_VARN"},
                        {"KOGG", "POPUP_STATS_TOWNTYPE_KOGG"}};
    for (const Building_DataScript* building : BuildingDataManager::Instance()->m_AllRuntimeBuildings) {
        const auto isBuilder = [&](const People& people) {
            return Strings::Contains(building->m_BuildingData->m_TechName, people.tag);
        };
        // A building counts for the first tag that matches, in array order, and for none if no tag
        // does.
        if (People* people = std::ranges::find_if(peoples, isBuilder); people != std::end(peoples))
            ++people->buildings;
    }
    const People& most = *std::ranges::max_element(peoples, {}, &People::buildings);
    // Counts how many peoples share the highest number. With 4, 4 and 1 buildings two do, so the
    // town is mixed; with 4, 1 and 1 the first wins. With no tagged buildings all three share 0,
    // which also gives a mixed town.
    const bool isTie = std::ranges::count(peoples, most.buildings, &People::buildings) > 1;
    m_TownType->SetText(Localised("POPUP_STATS_TOWNTYPE") + " : " +
                        Localised(isTie ? "POPUP_STATS_TOWNTYPE_MIX" : most.townTypeId));
}

// The share of all the all-time stages that has been collected.
void UI_PlayerStats::ShowAchievements() {
    int stages = 0, collected = 0;
    for (const auto& [id, category] : AchievementsDataManager::Instance()->GetAchievements()) {
        stages += category.m_AchievementCount;
        // A cleared category counts in full, another one by its level.
        collected += category.m_AllStagesCleared ? category.m_AchievementCount : category.m_CategoryLevel;
    }
    // With two categories of 10 stages, one cleared and one at level 3, this gives 100 * 13 / 20 =
    // 65. Fractions are cut off, and the lower bound of 1 avoids dividing by zero when there are
    // no achievements.
    const int percent = 100 * collected / std::max(stages, 1);
    m_AchievementsCompletedNumber->SetText(std::to_string(percent) + "%");
    m_AchievementCompleteSlider->SetValue(float(percent));
}

void UI_PlayerStats::ShowFigures() {
    const RudarGenerationManager& income = *RudarGenerationManager::Instance();
    const UserData& player = Account().m_UserData;
    m_RudarPerTap->SetText(income.GetFinalActiveRate().GetBigNumberFormat());
    m_RudarPerSecond->SetText(income.GetFinalPassiveRate().GetBigNumberFormat());
    m_CurrentVaziAmount->SetText(player.m_Rudar.GetBigNumberFormat());
    m_CurrentGemAmount->SetText(AmountText(player.m_Gems));
    // Counts created buildings, whereas the title of the list below counts owned kinds.
    m_TotalBuildingCollected->SetText(int(player.m_AllBuildingData.m_AllCreatedBuildingData.size()));
    m_TotalTroopsCollected->SetText(int(player.m_AllTroopData.m_AllCreatedTroopData.size()));
    m_TotalFacilitiesUnlocked->SetText(FacilitiesManager::Instance()->GetActiveFacilityCount());
    m_OfflineVaziStorageTimeLimit->SetText(ConvertToTimeFormat(income.GetCurrentOfflineVaziGenerationMaxDuration()));
    const int sparks = player.m_LifetimePrestigeCurrency;
    m_LifetimeSparkEarned->SetText(AmountText(sparks) + " " + Localised("GENERAL_SPARKS"));
    // Whole division: at a setting of 10, 25 sparks show as 2%. The setting must not be zero.
    m_LifetimeSparkVaziBoost->SetText(std::to_string(sparks / Settings().m_PrestigeCurrencyVaziBoost) + "%");
}

std::string UI_PlayerStats::ConvertToTimeFormat(int miliSeconds) {
    // Seconds are dropped: 5'430'000 milliseconds become 90 minutes, passed on as 1 hour and 30
    // minutes.
    const int minutes = miliSeconds / kMillisecondsPerMinute;
    return Localised("POPUP_STATS_MAXOFFLINETIMEDURATION_DESC", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

void UI_PlayerStats::ShowFacilities() {
    const auto& facilities = FacilitiesManager::Instance()->m_OriginalFacilities;
    // Facilities and widgets are matched by index, so their order must agree, and
    // m_FacilityLockedImage must run parallel to m_FacilityList. The loop ends with the shorter of
    // facilities and widgets.
    for (std::size_t index = 0; index < std::min(facilities.size(), m_FacilityList.size()); ++index) {
        if (!facilities[index] || !facilities[index]->IsActiveSelf())
            continue;
        // Only unlocking is done here; a facility skipped above keeps the look it already has.
        m_FacilityLockedImage[index]->SetActive(false);
        m_FacilityList[index]->SetColor(kWhite);
    }
}

void UI_PlayerStats::PopulateBuildingsUnlocked() {
    ShowOwnedKinds(Account().m_UserData.m_AllBuildingData.m_AllOwnedBuildings, "POPUP_STATS_BUILDINGSUNLOCKED",
                   *m_BuildingsCollectedTitle, *m_BuildingParent);
}

void UI_PlayerStats::PopulateTroopsUnlocked() {
    ShowOwnedKinds(Account().m_UserData.m_AllTroopData.m_AllOwnedTroops, "POPUP_STATS_TROOPSUNLOCKED",
                   *m_TroopsCollectedTitle, *m_TroopParent);
}

void UI_PlayerStats::ResizeContentRect() {
    // The layout is brought up to date before scrolling, since the position depends on the height
    // of the content.
    m_ScrollRect->m_Content->UpdateLayout();
    m_ScrollRect->SetVerticalPosition(1.0f);
}

} // namespace plink
