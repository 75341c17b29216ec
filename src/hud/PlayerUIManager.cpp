/*
 * Connects the game's global events to the HUD: handlers note which data has arrived, fill the
 * menus and pass amounts and names on to the top bar and the currency display. The player's data,
 * the unlock data and the scene are each tracked by a flag, and the work that needs several of
 * them is tried again whenever one comes in. OnEnable catches up with data that was loaded earlier
 * and then subscribes; OnDisable undoes the subscriptions. Each frame handles the back key,
 * messages and regular checks.
 */
#include "hud/PlayerUIManager.h"

#include "economy/boosts/BoostController.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "foundation/GlobalEvents.h"
#include "hud/Neighbours.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "hud/top_bar/UI_CurrencyDisplay.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/AmountText.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/facilities/UI_Facilities.h"
#include "menus/gem_shop/UI_SeasonalShop.h"
#include "menus/troops/UI_Troops.h"
#include "platform/Platform.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "presentation/tutorial/TutorialManager.h"
#include "services/mail/MailManager.h"
#include "services/screenshots/UI_ScreenshotCanvas.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using namespace hud;

namespace {

constexpr int kLargestBuyMultiplier = 100;
constexpr int kGemPackagesTab = 2;

} // namespace

// The single list of events and their handlers. OnEnable walks it to add and OnDisable to remove,
// so the two cannot drift apart; a new event needs just one line here.
template <class Visitor>
void PlayerUIManager::ForEachSubscription(Visitor visit) {
    using Self = PlayerUIManager;
    visit(GlobalEvents::OnPlayerDataLoaded, &Self::HandlePlayerDataLoaded);
    visit(GlobalEvents::OnBuildingUnlockedDataLoaded, &Self::HandleReceiveBuildingUnlockedData);
    visit(GlobalEvents::OnTroopUnlockedDataLoaded, &Self::HandleReceivedTroopUnlockData);
    // HandleInitialPopups is reached from this event, the next one and HandlePlayerDataLoaded, so
    // it can run more than once.
    visit(GlobalEvents::OnVaziGeneratorsLoaded, &Self::HandleInitialPopups);
    visit(GlobalEvents::OnTilePoolLoaded, &Self::HandleInitialPopups);
    visit(GlobalEvents::OnTargetVersionNumberReceived, &Self::HandleTargetVersionNumberReceived);
    visit(GlobalEvents::OnRudarChanged, &Self::HandleRudarChanged);
    visit(GlobalEvents::OnGemsChanged, &Self::HandleGemsChanged);
    visit(GlobalEvents::OnSeasonalCurrencyChanged, &Self::HandleSeasonalCurrencyChanged);
    visit(GlobalEvents::OnLoadedSpecificSceneComplete, &Self::SceneLoaded);
    visit(GlobalEvents::OnModifyBuildings, &Self::OnModifyBuildings);
    visit(GlobalEvents::OnEnterEditMode, &Self::OnClickEditMode);
    visit(GlobalEvents::OnExitEditMode, &Self::OnExitEditMode);
    visit(GlobalEvents::OnCameraModeChanged, &Self::OnClickCameraMode);
    visit(GlobalEvents::OnConfirmBuildingComplete, &Self::OnConfirmBuildingComplete);
    visit(GlobalEvents::OnBoostDataLoaded, &Self::HandleBoostDataLoaded);
    visit(GlobalEvents::OnAchievementCompleted, &Self::HandleAchievementsCompleted);
    visit(GlobalEvents::OnDailyAchievementCompleted, &Self::HandleAchievementsCompleted);
    visit(GlobalEvents::OnQuestComplete, &Self::HandleAchievementsCompleted);
    visit(GlobalEvents::OnRecoveryStartEvent, &Self::RecoverStart);
    visit(GlobalEvents::OnNotEnoughGems, &Self::HandleNotEnoughGems);
    visit(GlobalEvents::OnBottomPanelOpen, &Self::TurnOffBoostCanvas);
    visit(GlobalEvents::OnBottomPanelClosed, &Self::TurnOnBoostCanvas);
    visit(GlobalEvents::OnAdFinished, &Self::HandleAdsWatched);
    visit(GlobalEvents::OnPrestigeCutsceneStart, &Self::HandlePrestigeCutsceneStart);
    visit(GlobalEvents::OnPrestigeCutsceneEnd, &Self::HandlePrestigeCutsceneEnd);
    visit(GlobalEvents::OnTutorialStageComplete, &Self::HandleTutorialComplete);
}

void PlayerUIManager::Initialise() {
    ReportDuplicate();
}

void PlayerUIManager::OnEnable() {
    RegisterInstance();
    // Events sent before this object was enabled were missed, so the managers are asked for their
    // state. Both flags must be set before HandlePlayerDataLoaded below, which fills the menus
    // according to them.
    m_BuildingUnlockDataLoaded =
        BuildingDataManager::HasInstance() && BuildingDataManager::Instance()->m_BuildingDataLoaded;
    m_TroopUnlockDataLoaded = TroopDataManager::HasInstance() && TroopDataManager::Instance()->m_TroopDataLoaded;
    // Stands in for the event when the player's data was ready before the subscription.
    if (IsPlayerReady())
        HandlePlayerDataLoaded(Account().m_UserData);
    IsTallAspectRatioDevice();
    ForEachSubscription([this](const auto& event, auto handler) { event.Add(this, handler); });
    // The labels in the world, the amounts that float up from the island among them, keep out of the messages and from
    // under the HUD's controls, the rates beside the counters and the bars of a tall screen.
    Canvas::KeepLabelsInWorldClearOf([](std::vector<Rect>& areas) {
        // The canvas code keeps this callback, so it captures nothing and looks the manager up
        // anew on each call.
        if (!HasInstance())
            return;
        const PlayerUIManager& hud = *Instance();
        hud.AddMessageRects(areas);
        hud.AddTouchableHudRects(areas);
        // While a panel covers the island, the messages and touchable controls still count, but
        // the rates and bars below are left out.
        if (UI_Panel::CoversIsland())
            return;
        for (const Handle<Widget>& widget : {hud.m_AKGText, hud.m_PKGText, hud.m_IPhoneXTop, hud.m_IPhoneXBottom})
            if (widget && widget->Owner().IsActive())
                if (const Rect rect = widget->ScreenRect(); !rect.IsEmpty())
                    areas.push_back(rect);
    });
    // Sent last, so that whoever reacts to it finds the instance registered and its handlers
    // subscribed.
    GlobalEvents::SendPlayerUIManagerLoaded();
}

void PlayerUIManager::OnDisable() {
    ForEachSubscription([this](const auto& event, auto handler) { event.Remove(this, handler); });
    // Withdraws the callback set in OnEnable.
    Canvas::KeepLabelsInWorldClearOf(nullptr);
}

void PlayerUIManager::OnStart() {
    Show(m_Screenshot, false);
}

void PlayerUIManager::OnFrame() {
    if (Screen::Size() != m_ScreenSize)
        IsTallAspectRatioDevice();
    if (Input::WasKeyPressed(Key::Escape))
        HandleBackKey();
    ShowStorageProblems();
    // The place of messages that show follows the HUD; a new one finds its own.
    if (HasMessages())
        PlaceMessages();
    // Everything above also runs while the game loads and during the tutorial; the mail and
    // calendar checks wait until both are over.
    if (!m_PlayerDataLoaded || !PlayerPreference::IsTutorialFinished())
        return;
    if (MailManager::HasInstance())
        MailManager::Instance()->CheckMailUpdate();
    UpdateCalendarCheck();
}

// After the frame's touches, routines and delayed calls, which open and close panels and dialogues.
void PlayerUIManager::OnAfterAnimation() {
    UpdateCoveredControls();
}

// One press takes one step back, and the order of the tests decides which: a popup, then a
// tooltip, then a camera mode, then the open menu panel. Only when none of these applies does it
// ask whether to quit.
void PlayerUIManager::HandleBackKey() {
    UI_Panel& panels = *UI_Panel::Instance();
    // While the game loads, a dialogue is open or the tutorial runs, the key does nothing at all,
    // so it cannot break into a guided sequence.
    if (panels.IsLoadingScreenShowing() || UI_DialogueScript::IsAnyOpen() ||
        (TutorialManager::HasInstance() && TutorialManager::Instance()->IsTutorialInProgress()))
        return;

    const CameraMode mode = CurrentCameraMode();
    if (panels.IsPopUpShowing())
        panels.HandleBackKey();
    else if (m_TooltipOpen)
        GlobalEvents::SendHideTooltip();
    else if (mode == CameraMode::EDIT || mode == CameraMode::PICTURE || mode == CameraMode::FOLLOW)
        m_TopBar->OnBackButtonPressed();
    else if (!m_MainCanvas->IsActiveSelf())
        return; // a glide within one of those modes, or a cutscene: the menu is out of sight and must stay in step
    else if (m_BottomSlidingPanel->m_IsPanelOpen)
        m_BottomSlidingPanel->OnClickPanelArrow();
    else
        CreatePopup(Localised("POPUP_QUIT_TITLE"),
                    Localised(Platform::HasUnsavedChanges() ? "POPUP_QUIT_UNSAVED_MESSAGE" : "POPUP_QUIT_MESSAGE"),
                    Localised("POPUP_CONFIRMPURCHASE_BUTTON_YES"), Localised("POPUP_CONFIRMPURCHASE_BUTTON_NO"),
                    {this, [] { Engine::Get().RequestQuit(); }}, nullptr);
}

void PlayerUIManager::HandlePlayerDataLoaded(UserData&) {
    UpdateUserUI();
    // Must be set before PopulateMenus, which returns at once without it, and lets a later
    // SceneLoaded show the notification icons.
    m_PlayerDataLoaded = true;
    PopulateMenus();
    if (IsSeasonRunning() && PlayerPreference::IsTutorialFinished())
        AddSeasonalShopHotButton();
    HandleInitialPopups();
}

void PlayerUIManager::UpdateUserUI() {
    UpdateUsernameUI(Account().m_UserData);
    SetVazi(Account().GetRudar().GetBigNumberFormat());
    HandleGemsChanged();
    HandleSeasonalCurrencyChanged();
    // The icons need both the scene and the player's data. Whichever comes second starts them:
    // this call if it is the data, SceneLoaded if it is the scene.
    if (m_IsSceneLoaded)
        HandleStartingNotificationIcons();
    RecoverCompleted();
}

void PlayerUIManager::SceneLoaded(const std::string&) {
    m_IsSceneLoaded = true;
    if (m_PlayerDataLoaded)
        HandleStartingNotificationIcons();
}

void PlayerUIManager::HandleReceiveBuildingUnlockedData() {
    m_BuildingUnlockDataLoaded = true;
    PopulateMenus();
}

void PlayerUIManager::HandleReceivedTroopUnlockData() {
    m_TroopUnlockDataLoaded = true;
    PopulateMenus();
}

// Each menu is filled once, as soon as it has both the player and its catalogue.
void PlayerUIManager::PopulateMenus() {
    if (!m_PlayerDataLoaded)
        return;
    // The exchange has to stay last in the condition. It marks the menu as filled, and && reaches
    // it only when the menu and its data are there; placed earlier, it would mark a menu that was
    // never filled.
    if (m_UIBuildings && m_BuildingUnlockDataLoaded && !std::exchange(m_BuildingUIPopulated, true))
        m_UIBuildings->PopulateBuildings();
    if (m_UITroop && m_TroopUnlockDataLoaded && !std::exchange(m_TroopUIPopulated, true))
        m_UITroop->PopulateTroops();
    // Facilities wait for no catalogue of their own, so the player's data is enough.
    if (m_UIFacilities && !std::exchange(m_FacilityUIPopulated, true))
        m_UIFacilities->PopulateFacilities();
}

void PlayerUIManager::HandleBoostDataLoaded(BoostController& controller) {
    m_LoadedBoostControllers.emplace_back(controller);
}

void PlayerUIManager::HandleRudarChanged() {
    SetVazi(Account().GetRudar().GetBigNumberFormat());
    // A new balance also refreshes the notification icons, which the handlers for gems and
    // seasonal currency leave alone.
    UpdateNotificationIcons();
}

void PlayerUIManager::HandleGemsChanged() {
    SetGems(Account().GetGems());
}

void PlayerUIManager::HandleSeasonalCurrencyChanged() {
    SetSeasonalCurrency(Account().GetSeasonalCurrency());
}

void PlayerUIManager::UpdateUsernameUI(const UserData& myData) {
    SetUsername(myData.m_UserName);
}

void PlayerUIManager::SetUsername(const std::string& name) {
    m_TopBar->SetName(name);
}

// Takes finished text, since this balance is a big number that formats itself; SetGems and
// SetSeasonalCurrency take an int and format it here.
void PlayerUIManager::SetVazi(const std::string& amount) {
    m_UICurrencyDisplay->SetVazi(amount);
}

void PlayerUIManager::SetGems(int amount) {
    m_UICurrencyDisplay->SetGems(AmountText(amount));
}

void PlayerUIManager::SetSeasonalCurrency(int amount) {
    m_UICurrencyDisplay->SetSeasonalCurrency(AmountText(amount));
}

int PlayerUIManager::ChangeDenomination() {
    // Steps through the powers of ten and starts over: from 1 the calls give 10, then 100, and
    // then 1 again, because 100 is no longer below the limit.
    m_BuyMultiplier = m_BuyMultiplier < kLargestBuyMultiplier ? m_BuyMultiplier * 10 : 1;
    return m_BuyMultiplier;
}

void PlayerUIManager::ReloadGemPackagesShop(bool isShowStarterPack) {
    // Without a seasonal shop there is nothing to update, and the call has no effect.
    if (m_SeasonalShop)
        m_SeasonalShop->UpdatePackageVisibility("starterGemPackage1", isShowStarterPack);
}

// Clears the way to the gem packages from wherever the player is: popups first, then the sliding
// panel, its shop tab and the tab inside the shop.
void PlayerUIManager::ShowGemShop() {
    // Ends only when no popup shows any more, so closing one has to take effect at once, and a
    // popup that opens another on closing is closed in turn.
    while (UI_Panel::Instance()->IsPopUpShowing())
        UI_Panel::Instance()->OnCloseBtnClicked();
    // The arrow toggles the panel, and HandleBackKey uses the same call to close it. Without this
    // check an open panel would be shut here.
    if (!m_BottomSlidingPanel->m_IsPanelOpen)
        m_BottomSlidingPanel->OnClickPanelArrow();
    m_BottomSlidingPanel->OnClickCategoryBarButton(UI_BottomSlidingPanel::kGemShopTab);
    if (m_SeasonalShop)
        m_SeasonalShop->OnTapGemButton(kGemPackagesTab);
}

} // namespace plink
