/*
 * Fills the HQ tab from the account and HQ_RuntimeData, and keeps it current through global
 * events. SetupHQLevelData is the full refresh, while a change of Rudar reruns just the level-up
 * button and the progress bar. Those two do nothing until a full refresh has set m_PanelInit. The
 * boost bars are added as their controllers become known, and are kept in order of unlock level.
 * Showing, hiding, pausing and focus all run through OnLeaveApplication.
 */
#include "menus/hq/UI_HQ.h"

#include "economy/boosts/BoostController.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/widgets/UI_Button.h"
#include "menus/hq/UI_HQ_BoostItemBar.h"
#include "menus/shared/BuyButton.h"
#include "menus/shared/Purchases.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/tutorial/TutorialQuestEnum.h"
#include "world/skins/IslandHeadManager.h"

#include <algorithm>

namespace plink {

using namespace menus;

namespace {

// A fixed height, not a sum of the rows, so it has to be changed by hand when rows are added or
// grow.
constexpr float kListHeight = 1140.0f;
// The boost bars follow the level row, the progress bar, the divider and their own heading.
constexpr int kFirstBoostBarIndex = 4;

// The price follows the chosen buy multiplier, so the button, the progress bar and its text all
// refer to the same purchase.
PlinkNumber NextUpgradeCost(HQ_RuntimeData& hq) {
    return hq.GetUpgradeCost(Account().GetHQLevel(), BuyMultiplier());
}

} // namespace

void UI_HQ::OnCreate() {
    Create();
    // Without a ready player the tab stays unfilled, and HandlePlayerDataLoaded fills it later.
    if (IsPlayerReady())
        SetupHQLevelData();
    GlobalEvents::OnMultiplierChanged.Add(this, &UI_HQ::SetupHQLevelData);
    GlobalEvents::OnRudarChanged.Add(this, &UI_HQ::EvaluateActivateButton);
    GlobalEvents::OnPlayerDataLoaded.Add(this, &UI_HQ::HandlePlayerDataLoaded);
    GlobalEvents::OnPrestigeDataSet.Add(this, &UI_HQ::HandleHQPrestige);
    GlobalEvents::OnPrestigeEvent.Add(this, &UI_HQ::HandlePrestigeEvent);
    GlobalEvents::OnAdFinished.Add(this, &UI_HQ::HandleAdsWatched);
    GlobalEvents::OnRudarChanged.Add(this, &UI_HQ::HandleBarProgress);
    GlobalEvents::OnHQLevelUpgradedProcess.Add(this, &UI_HQ::HandleHQUpgradeProcess);
    GlobalEvents::OnBoostDataLoaded.Add(this, &UI_HQ::AddBoostBar);
    // Comes after the subscription, so a boost is either in the HUD's list already or still to be
    // announced. One that arrives both ways is dropped by AddBoostBar.
    LoadBoostData();
}

// RemoveAll works by listener, so one call for OnRudarChanged covers both of its handlers: eight
// calls undo the nine subscriptions.
void UI_HQ::OnDestroy() {
    GlobalEvents::OnMultiplierChanged.RemoveAll(this);
    GlobalEvents::OnRudarChanged.RemoveAll(this);
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnPrestigeDataSet.RemoveAll(this);
    GlobalEvents::OnPrestigeEvent.RemoveAll(this);
    GlobalEvents::OnAdFinished.RemoveAll(this);
    GlobalEvents::OnHQLevelUpgradedProcess.RemoveAll(this);
    GlobalEvents::OnBoostDataLoaded.RemoveAll(this);
}

void UI_HQ::OnEnable() {
    RegisterInstance();
    ShowHeadSkin();
    // Being shown counts as coming back to the game, the counterpart of OnDisable.
    OnLeaveApplication(true);
}

void UI_HQ::OnStart() {
    m_NameText->SetText(Localised("MENU_BIGHQ_NAME"));
    m_Buy->m_CaptionText->SetText(Localised("MENU_UPGRADE_BUTTON_LEVELUP"));
    m_BoostsLabel->SetText(Localised("MENU_BOOST_LABEL"));
    m_PrestigeTitle->SetText(Strings::ToUpper(Localised("GENERAL_PRESTIGE")) + "!");
    m_WatchAdText->SetText(Localised("PRESTIGE_COOLDOWN_WATCHADS"));
    m_CooldownTitle->SetText(Localised("PRESTIGE_COOLDOWN_TITLE"));
}

void UI_HQ::HandlePlayerDataLoaded(UserData& /*data*/) {
    // The tab is filled before the quest event goes out, so listeners find it showing the loaded
    // levels.
    SetupHQLevelData();
    ShowHeadSkin();
    GlobalEvents::SendQuestProgressEvent();
}

void UI_HQ::HandleHQPrestige() {
    SetupHQLevelData();
    // The boost bars listen for the HQ level and refresh themselves on this.
    GlobalEvents::SendHQLevelChangedEvent();
}

// --- The HQ's levels

void UI_HQ::SetupHQLevelData() {
    if (!m_HQRuntimeData)
        return;
    HQ_RuntimeData& hq = *m_HQRuntimeData;
    const int level = Account().GetHQLevel();
    m_LevelText->SetText(LevelText(level));
    m_ProductionText->SetText(RateText(hq.GetActiveVaziRate(level), "GENERAL_KOINSPERTAP"));
    m_PKGIncreaseText->SetText("+" + hq.GetIncreaseInVaziRate(level, BuyMultiplier()).GetBigNumberFormat());
    m_Buy->m_CostText->SetText(NextUpgradeCost(hq).GetBigNumberFormat());

    // Set before the calls below, since the button and the bar return at once without it. It also
    // vouches for m_HQRuntimeData, which was checked above and which they use unchecked.
    m_PanelInit = true;
    EvaluateActivateButton();
    EvaluatePrestigeButton();
    HandleBarProgress();
}

void UI_HQ::UpgradeHQ() {
    if (m_HQRuntimeData)
        m_HQRuntimeData->UpgradeHQ(true);
}

bool UI_HQ::CanAffordNextUpgrade() const {
    return m_HQRuntimeData && m_HQRuntimeData->CanAffordNextUpgrade(true);
}

// The exact price is enough here: with a cost of 100, the button opens at 100 Rudar and not at 99.
// Rudar can change before the tab is filled, hence the early return.
void UI_HQ::EvaluateActivateButton() {
    if (!m_PanelInit)
        return;
    const bool affordable = NextUpgradeCost(*m_HQRuntimeData) <= Account().GetRudar();
    m_Buy->SetOpen(affordable);

    if (!IsTutorialAt(TutorialQuestEnum::PHASE1_QUEST1START) && !IsTutorialAt(TutorialQuestEnum::PHASE1_QUEST2START))
        return;
    const PlayerUIManager& hud = *PlayerUIManager::Instance();
    // With the panel closed the level-up button can't be seen, so the pointer goes to the HUD's
    // arrow instead.
    const UI_Button& target = hud.m_BottomSlidingPanel->m_IsPanelOpen ? *m_LevelUpButton : *hud.m_ArrowUp;
    if (affordable)
        GlobalEvents::SendNewClickHereAnchor(target.Owner());
    else
        PointTutorialAtIsland();
}

void UI_HQ::HandleBarProgress() {
    if (!m_PanelInit)
        return;
    const PlinkNumber rudar = Account().GetRudar();
    const PlinkNumber target = NextUpgradeCost(*m_HQRuntimeData);
    SetProgress(rudar.GetProgressRatio(target));
    m_ProgressText->SetText(Strings::Format("{0}/{1}", rudar.GetBigNumberFormat(), target.GetBigNumberFormat()));
}

void UI_HQ::SetProgress(float progress) {
    m_ProgressFill->SetFillAmount(progress);
}

// If no skin in the settings matches the current one, the icon keeps its picture.
void UI_HQ::ShowHeadSkin() {
    if (!IslandHeadManager::HasInstance())
        return;
    for (const IslandHeadSkinData& skin : Settings().m_IslandHeadSkins) {
        if (skin.m_IslandHeadSkinEnum == IslandHeadManager::Instance()->m_CurrentHeadSkin)
            m_HeadIcon->SetPicture(skin.m_IslandSkinImage);
    }
}

void UI_HQ::ResetCamera() {
    SoundInterface::Forward(&SoundMusicManager::PlayUICameraReset);
    PlinkCameraManager& camera = *PlinkCameraManager::Instance();
    camera.ResetCamera();
    camera.ResetCameraAngle();
}

// --- The list

void UI_HQ::LoadBoostData() {
    if (PlayerUIManager::HasInstance()) {
        for (const Handle<BoostController>& boost : PlayerUIManager::Instance()->m_LoadedBoostControllers)
            AddBoostBar(*boost);
    }
    ResizeScrollRect();
}

// A boost is announced again when it unlocks and after a prestige.
void UI_HQ::AddBoostBar(BoostController& boost) {
    if (std::ranges::any_of(m_BoostList, [&](const auto& bar) { return bar->GetBoostType() == boost.GetBoostType(); }))
        return;
    auto& added = *Instantiate(m_BoostBarTemplate, &m_ScrollRect->m_Content->Owner())->Get<UI_HQ_BoostItemBar>();
    // Has to precede the sort, which reads the unlock level from the controller handed over here.
    added.Initialise(boost);
    m_BoostList.emplace_back(added);

    // With bars for levels 5 and 20 present, one for 10 sorts between them, and the three take the
    // sibling indices 4, 5 and 6. Rows behind them, such as the prestige area, move down. Bars
    // with equal levels may come in either order.
    std::ranges::sort(m_BoostList, [](const auto& a, const auto& b) { return SortBoosts(*a, *b) < 0; });
    int index = kFirstBoostBarIndex;
    for (const Handle<UI_HQ_BoostItemBar>& bar : m_BoostList)
        bar->Owner().SetSiblingIndex(index++);
}

int UI_HQ::SortBoosts(const UI_HQ_BoostItemBar& a, const UI_HQ_BoostItemBar& b) {
    return a.GetBoostUnlockLevel() - b.GetBoostUnlockLevel();
}

// Puts the list back at the position that InViewListTouch last recorded.
void UI_HQ::ResizeScrollRect() {
    m_ScrollRect->m_Content->SetHeight(kListHeight);
    m_ScrollRect->SetVerticalPosition(m_LastScrollValue);
}

void UI_HQ::InViewListTouch() {
    m_LastScrollValue = m_ScrollRect->VerticalPosition();
}

} // namespace plink
