/*
 * Shows the built facilities on the island and sells their upgrades. One index stands for the same
 * facility in m_OriginalFacilities, m_ConstructionMeshes and the settings' m_FacilitiesData, so
 * the three lists must keep the same order. Loaded player data rebuilds the whole view; a purchase
 * writes the level and the Rudar first and then sends the upgrade event, which comes back to
 * HandleFacilityUpgraded to show the facility or refresh its rate.
 */
#include "economy/facilities/FacilitiesManager.h"

#include "economy/Neighbours.h"
#include "economy/facilities/FacilityData.h"
#include "economy/income/PassiveRudarGenerator.h"
#include "engine/animation/Animator.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/utilities/Extension.h"
#include "menus/facilities/UI_Facilities_ItemBar.h"
#include "presentation/sound/SoundInterface.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

namespace plink {

using namespace economy;

namespace {

// The effect is spawned even for a hidden facility, but the animator is triggered only on an
// active one.
void Celebrate(const SceneObject& facility, ObjectTemplate TemplateDataManager::*effect, std::string_view trigger) {
    SpawnEffect(effect, facility.Position());
    if (Animator* animator = facility.GetInChildren<Animator>(); animator && facility.IsActive())
        animator->SetTrigger(trigger);
}

std::string AchievementCategory(int facilityIndex) {
    // Numbers start at 1 and have at least two digits: index 0 gives FACILITY_01, index 9 gives
    // FACILITY_10.
    const int number = facilityIndex + 1;
    return (number < 10 ? "FACILITY_0" : "FACILITY_") + std::to_string(number);
}

} // namespace

void FacilitiesManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &FacilitiesManager::ShowSavedFacilities);
    GlobalEvents::OnFacilityUpgraded.Add(this, &FacilitiesManager::HandleFacilityUpgraded);
}

void FacilitiesManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnFacilityUpgraded.RemoveAll(this);
}

// --- The island

SceneObject* FacilitiesManager::FindFacility(int index) const {
    // Both lists are checked, because ActivateFacility uses the same index on the settings' data
    // without a test of its own.
    const bool known =
        index >= 0 && index < std::ssize(m_OriginalFacilities) && index < std::ssize(Settings().m_FacilitiesData);
    return known ? m_OriginalFacilities[index].Get() : nullptr;
}

void FacilitiesManager::ShowPlaceholder(int index, bool shown) {
    // Only the upper bound is tested, so the index must not be negative. The list of meshes may be
    // shorter than that of the facilities.
    if (index < std::ssize(m_ConstructionMeshes) && m_ConstructionMeshes[index])
        m_ConstructionMeshes[index]->SetActive(shown);
}

void FacilitiesManager::ShowSavedFacilities(UserData& data) {
    // Everything goes back to unbuilt first, so a facility shown earlier disappears if the new
    // data doesn't have it.
    DeactivateAllFacilitiesVisuals();
    ActivateAllConstructionMeshes();
    const std::vector<FacilityData>& facilities = Settings().m_FacilitiesData;
    for (int index = 0; index < std::ssize(facilities); ++index) {
        const FacilitySaveData* saved = data.GetFacilitySaveData(facilities[index].m_FacilityName);
        // A record at level 0 is a facility not yet bought, which keeps its placeholder.
        if (saved && saved->m_FacilityLevel > 0)
            ActivateFacility(index, 0, saved->m_FacilityLevel, false);
    }
    GlobalEvents::SendFacilitiesLoadedEvent();
}

void FacilitiesManager::DeactivateAllFacilitiesVisuals() {
    for (const Handle<SceneObject>& facility : m_OriginalFacilities) {
        if (facility)
            facility->SetActive(false);
    }
}

void FacilitiesManager::ActivateAllConstructionMeshes() {
    for (int index = 0; index < std::ssize(m_ConstructionMeshes); ++index)
        ShowPlaceholder(index, true);
}

void FacilitiesManager::ActivateFacility(int index, int /*skin*/, int /*level*/, bool playFX) {
    SceneObject* facility = FindFacility(index);
    if (!facility)
        return;
    facility->SetActive(true);
    for (Animator* animator : facility->GetAllInChildren<Animator>())
        animator->SetEnabled(true);
    ShowPlaceholder(index, false);

    // A facility activated again keeps its generator and doesn't get a second one that would earn
    // beside it.
    auto& generator = Extension::AddComponentNotExist<PassiveRudarGenerator>(*facility);
    // Points into the settings' vector, so that vector must not be resized while generators exist.
    generator.m_RefData = &Settings().m_FacilitiesData[index];
    generator.UpdatePassiveRate();
    if (playFX)
        Celebrate(*facility, &TemplateDataManager::m_FXFacilitySpawn, "Spawn");
}

void FacilitiesManager::DeactivateFacility(int index) {
    if (SceneObject* facility = FindFacility(index)) {
        facility->SetActive(false);
        ShowPlaceholder(index, true);
    }
}

void FacilitiesManager::UpdateFacility(int index, int /*skin*/, int /*level*/, bool /*playFX*/) {
    const SceneObject* facility = FindFacility(index);
    if (auto* generator = facility ? facility->Get<PassiveRudarGenerator>() : nullptr)
        generator->UpdatePassiveRate();
}

bool FacilitiesManager::IsFacilityActive(int index, int /*skin*/) const {
    const SceneObject* facility = FindFacility(index);
    return facility && facility->IsActiveSelf();
}

int FacilitiesManager::GetActiveFacilityCount() const {
    int count = 0;
    for (int index = 0; index < std::ssize(m_OriginalFacilities); ++index)
        count += IsFacilityActive(index, 0) ? 1 : 0;
    return count;
}

// A facility that isn't showing yet has just been bought for the first time, so it appears with
// the spawn effect; one already there only needs its new rate.
void FacilitiesManager::HandleFacilityUpgraded(int index, int skin, int level) {
    if (IsFacilityActive(index, skin))
        UpdateFacility(index, skin, level, false);
    else
        ActivateFacility(index, skin, level, true);
}

void FacilitiesManager::TestActivateNextFacility() {
    // Each call shows the next index and saves no level, so the next load of player data hides
    // what was never bought.
    ActivateFacility(m_ActivationIndex++, 0, 1, false);
}

// --- Buying

void FacilitiesManager::UpgradeFacility(Handle<UI_Facilities_ItemBar> itemBar, const FacilityData& facilityData,
                                        int facilityIndex, int currentLevel) {
    UserAccountManager& account = Account();
    // Read once, so that the price and the level gained belong to the same multiplier.
    const int levels = BuyMultiplier();
    const PlinkNumber price = facilityData.GetUpgradeCost(currentLevel, levels);
    const FacilitySaveData* saved = account.m_UserData.GetFacilitySaveData(facilityData.m_FacilityName);
    // Nothing has been changed up to here, so a refusal costs the player nothing. A price equal to
    // the balance is accepted.
    if (!saved || price > account.GetRudar()) {
        Logging::LogError("[UI_Facilities_ItemBar] [UpgradeFac_Internal] WTF");
        return;
    }

    // With a multiplier of 10, a facility at level 5 goes to 15 in one purchase.
    const int newLevel = currentLevel + levels;
    Halyard_AnalyticsInterface::PurchaseItem(facilityData.m_FacilityName, "facility");
    account.SetFacilityLevel(newLevel, facilityIndex);
    account.SetRudar(account.GetRudar() - price);

    SoundInterface::Forward(currentLevel > 0 ? &SoundMusicManager::PlayUIFacilityLevelUp
                                             : &SoundMusicManager::PlayUISpawnFacility);
    // On a first purchase the facility is still hidden, so only the level-up effect plays here.
    // The spawn animation follows from the upgrade event below.
    if (const SceneObject* facility = FindFacility(facilityIndex))
        Celebrate(*facility, &TemplateDataManager::m_FXFacilityLevelUp, "LevelUp");
    if (itemBar)
        itemBar->UpdateUI();

    // The events come after the level and the balance are written, so that listeners read the new
    // values.
    GlobalEvents::SendRudarChanged();
    GlobalEvents::SendFacilityUpgraded(facilityIndex, saved->m_FacilitySkinIndex, newLevel);
    GlobalEvents::SendAchievementProgressEvent(AchievementCategory(facilityIndex), newLevel);
    GlobalEvents::SendQuestProgressEvent();
}

void FacilitiesManager::DelayedUpdateFacility(Handle<UI_Facilities_ItemBar> itemBar, const FacilityData& facilityData,
                                              int facilityIndex, int currentLevel) {
    // The routine keeps the address of facilityData, not a copy, so the data must live on until
    // the delay is over.
    StartRoutine(DelayedUpdateFacilityRoutine(std::move(itemBar), &facilityData, facilityIndex, currentLevel));
}

Routine FacilitiesManager::DelayedUpdateFacilityRoutine(Handle<UI_Facilities_ItemBar> itemBar,
                                                        const FacilityData* facilityData, int facilityIndex,
                                                        int currentLevel) {
    co_await Seconds(kFirstBuildDelaySeconds);
    // Meanwhile the player may have spent the Rudar or raised the buy multiplier, which is no error of the game's.
    if (facilityData->GetUpgradeCost(currentLevel, BuyMultiplier()) > Account().GetRudar())
        ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_NOTENOUGHKOINS"), true);
    else
        UpgradeFacility(itemBar, *facilityData, facilityIndex, currentLevel);
    // The bar may be gone after the delay, hence the test. The flag is cleared whether the
    // purchase went through or not, or the bar would stay marked as upgrading.
    if (itemBar)
        itemBar->m_Upgrading = false;
}

} // namespace plink
