/*
 * Shows one facility's level, income and price, and buys its levels. SetupData ties the bar to a
 * facility and an index, and has to come before anything that reads m_Template. UpdateUI works out
 * the texts from the saved level, the HQ level and the buy multiplier, and ends by setting the
 * state of the buy button. A press on that button goes to UpgradeFac, which checks the lock and
 * the price itself before it hands the purchase to FacilitiesManager.
 */
#include "menus/facilities/UI_Facilities_ItemBar.h"

#include "economy/facilities/FacilitiesManager.h"
#include "economy/facilities/FacilityData.h"
#include "economy/income/PassiveVaziHelper.h"
#include "foundation/GlobalEvents.h"
#include "menus/facilities/UI_Facility_Icon.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/tutorial/TutorialQuestEnum.h"

namespace plink {

using namespace menus;

namespace {

constexpr int kTutorialFacility = 0;
// The only facility whose prestige ability is for sale.
constexpr int kPrestigeFacility = 0;

} // namespace

void UI_Facilities_ItemBar::Build(SceneObject& root, UI_Facilities& tab) {
    using namespace kit;
    auto& bar = root.Add<UI_Facilities_ItemBar>();
    // The pivot is in the middle because the tab places a bar by its centre, half a pitch below
    // the bar's upper limit.
    const MenuRow row = AddMenuRow(Spot::On(root, At::Top(kRowHeight).Pivoted(0.5f, 0.5f)), kRudarIcon);
    MakePressable<UI_Button>(row.card).OnClick({&bar, &UI_Facilities_ItemBar::OnClickItemBar});
    UI_Facility_Icon::Add(row.well, row.icon, bar, tab);
    bar.m_FacilityIcon = row.icon;
    bar.m_NameText = row.name;
    bar.m_LevelText = row.level;
    bar.m_PKGRateText = row.detail;
    bar.m_PKGIncreaseText = row.buy.m_GainText;
    bar.m_LevelUpButton = row.buy;
    row.buy.m_Button->OnClick({&bar, &UI_Facilities_ItemBar::UpgradeFac});

    auto& ability =
        AddRoundButton<UI_Button>({row.card, "Ability", At::Center(112, 112)}, ButtonColor::Blue, kSparkIcon);
    ability.OnClick({&bar, &UI_Facilities_ItemBar::ShowPrestigeSkillInfo});
    ability.Owner().SetSiblingIndex(row.buy.Owner().SiblingIndex());
    bar.m_PrestigeEntry = ability.Owner();
    bar.m_PrestigeLevelText = AddText({ability, "Level", At::BottomRight(48, 44)}, kOverIslandSmall);
}

void UI_Facilities_ItemBar::SetupData(const FacilityData& facility, int facilityIndex) {
    // Only the address is kept, so the facility data must outlive the bar and must not move.
    m_Template = &facility;
    m_SaveDataIndex = facilityIndex;
    facility.ResetUpgradeLevel();
    Owner().SetName(facility.m_FacilityName + "_Bar");
    m_FacilityIcon->SetPicture(facility.m_IconSprite);
    UpdateUI();
}

int UI_Facilities_ItemBar::Level() const {
    const FacilitySaveData* saved = Account().m_UserData.GetFacilitySaveData(m_Template->m_FacilityName);
    // A facility without save data counts as level 0, which means not built, and so does a
    // negative level.
    return saved ? std::max(saved->m_FacilityLevel, 0) : 0;
}

bool UI_Facilities_ItemBar::IsLocked() const {
    return Level() == 0 && Account().GetHQLevel() < m_Template->hqUnlockLevel;
}

bool UI_Facilities_ItemBar::HasPrestigeEntry() const {
    return m_SaveDataIndex == kPrestigeFacility && Level() > 0 && m_Template->m_PrestigeData;
}

PlinkNumber UI_Facilities_ItemBar::GetCurrentUpgradeCost() const {
    // Prices as many levels as the buy multiplier sets, counted from the saved level. The label,
    // the button's state and the check in UpgradeFac all use this one sum.
    return m_Template->GetUpgradeCost(Level(), BuyMultiplier());
}

void UI_Facilities_ItemBar::UpdateUI() {
    const int level = Level();
    const bool built = level > 0;
    m_NameText->SetText(Localised(m_Template->m_FacilityName + "_NAME"));
    // These three have nothing to show before the first purchase, so they are hidden and their
    // texts are left alone.
    for (const auto& text : {m_PKGIncreaseText, m_LevelText, m_PKGRateText})
        text->SetActive(built);
    if (built) {
        const PlinkNumber rate = PassiveVaziHelper::GetPassiveVaziRate(*m_Template, level);
        // The gain covers the whole purchase: at level 10 with a multiplier of 5, it is the rate
        // at level 15 less the rate at level 10.
        const PlinkNumber nextRate = PassiveVaziHelper::GetPassiveVaziRate(*m_Template, level + BuyMultiplier());
        m_PKGIncreaseText->SetText("+" + (nextRate - rate).GetBigNumberFormat());
        m_LevelText->SetText(LevelText(level));
        m_PKGRateText->SetText(RateText(rate, "GENERAL_KOINPERSEC"));
    }

    m_LevelUpButton->m_CostText->SetText(GetCurrentUpgradeCost().GetBigNumberFormat());
    m_LevelUpButton->m_CaptionText->SetText(
        IsLocked() ? RequiresHQLevelText(m_Template->hqUnlockLevel)
                   : Localised(built ? "MENU_UPGRADE_BUTTON_LEVELUP" : "MENU_FAC_BUTTON_PURCHASE"));
    // The tab also asks for lifetime prestige currency before it opens the panel, so the entry
    // stays hidden while a tap on it would do nothing.
    m_PrestigeEntry->SetActive(HasPrestigeEntry() && Account().GetLifetimePrestigeCurrency() > 0);
    m_PrestigeLevelText->SetText(Account().GetFacilityPrestigeLevel(m_SaveDataIndex));
    EvaluateActivateButton();
}

void UI_Facilities_ItemBar::EvaluateActivateButton() {
    // The exact price is enough: at a price of 500, a balance of 500 opens the button and 499 does
    // not. UpgradeFac draws the line at the same place.
    const bool open = !IsLocked() && GetCurrentUpgradeCost() <= Account().GetRudar();
    m_LevelUpButton->SetOpen(open);

    if (m_SaveDataIndex != kTutorialFacility || !IsTutorialAt(TutorialQuestEnum::PHASE1_QUEST3START))
        return;
    // The tab refreshes its bars when Rudar changes, so the pointer moves from the island to the
    // button as soon as the price can be paid.
    if (open)
        GlobalEvents::SendNewClickHereAnchor(m_LevelUpButton->Owner());
    else
        PointTutorialAtIsland();
}

void UI_Facilities_ItemBar::UpgradeFac() {
    // The lock comes before the price, so a player who lacks both is told about the HQ level.
    if (IsLocked())
        return Refuse(RequiresHQLevelText(m_Template->hqUnlockLevel));
    if (GetCurrentUpgradeCost() > Account().GetRudar())
        return RefuseForRudar();
    if (m_Upgrading)
        return;
    // A facility that is already built is upgraded at once, with no camera move and without
    // setting m_Upgrading.
    if (Level() > 0)
        return FacilitiesManager::Instance()->UpgradeFacility(*this, *m_Template, m_SaveDataIndex, Level());

    SoundInterface::Forward(&SoundMusicManager::PlayUIActivateSpecialAbility);
    OnIconClicked();
    // Set ahead of the delayed purchase, so that further presses stop at the check above while it
    // waits. Nothing in this class clears the flag; the manager is given the bar along with the
    // request.
    m_Upgrading = true;
    FacilitiesManager::Instance()->DelayedUpdateFacility(*this, *m_Template, m_SaveDataIndex, 0);
}

void UI_Facilities_ItemBar::ShowPrestigeSkillInfo() {
    if (!HasPrestigeEntry())
        return;
    // Flipped before the event goes out, so that handlers find the new state. While it is set, the
    // tab does not switch this bar off, even out of view.
    m_IsPrestigeOpen = !m_IsPrestigeOpen;
    GlobalEvents::SendPrestigeFacilityPanelTap(m_SaveDataIndex);
}

// --- The camera

void UI_Facilities_ItemBar::ZoomTo(const FacilityData& facility) {
    PlinkCameraManager::Instance()->ZoomToNewLocation(
        facility.m_InspectCameraAnchor, facility.m_InspectCameraAngle, facility.m_InspectCameraTiltAngle,
        facility.m_InspectCameraZoomValue, PlinkCameraManager::CameraMode::STATIC);
}

// Unlike a tap on the icon, this bypasses the tab's selection: no icon is marked, and a second tap
// shows the facility again instead of resetting the camera.
void UI_Facilities_ItemBar::OnClickItemBar() {
    SoundInterface::Forward(&SoundMusicManager::PlayUICameraReset);
    OnIconClicked();
}

void UI_Facilities_ItemBar::OnIconClicked() {
    ZoomTo(*m_Template);
    PlinkCameraManager::Instance()->ResetDefaultCameraLimits();
}

void UI_Facilities_ItemBar::OnIconReleased() {
    PlinkCameraManager::Instance()->ResetCameraAnchor();
    PlinkCameraManager::Instance()->ResetCameraAngle();
}

} // namespace plink
