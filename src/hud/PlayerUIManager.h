#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"
#include "hud/ClosestAspectRatio.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plink {

class BoostController;
class PlinkNumber;
class UI_BottomSlidingPanel;
class UI_Buildings;
class UI_Button;
class UI_CalendarRewards;
class UI_CurrencyDisplay;
class UI_ErrorMessage;
class UI_Facilities;
class UI_FilterPanel;
class UI_HQ;
class UI_Popup;
class UI_Popup_PatchNotes;
class UI_ProgressBar;
class UI_ScreenshotCanvas;
class UI_SeasonalCalendarRewards;
class UI_SeasonalShop;
class UI_ShopWatchAdsButton;
class UI_TopBar;
class UI_Troops;
class UserData;
class Widget;
enum class TutorialQuestEnum;

// The hub of the HUD. It holds the main screen's canvases and switches them as the game changes mode, keeps the
// counters and marks current, runs the start-up popups and the back key, and is the one way to a message box or a
// floating message. Every text that it is given is already in the player's language.
class PlayerUIManager : public Singleton<PlayerUIManager> {
public:
    // --- The screen

    // False on the HUD's own areas. The point is in screen pixels.
    bool IsPositionTappable(Vec2 position) const;
    bool IsFullScreenBlocked() const { return m_AchievementPanelOpen || m_InventoryPanelOpen; }
    void SetIsSharingScreenshot(bool isSharing) { m_IsSharing = isSharing; }
    void UpdateShareScreenshotCanvasVisibility(bool isVisible);
    void TurnOffBoostCanvas();
    void TurnOnBoostCanvas();
    void RecoverStart();
    void RecoverCompleted();

    // --- Counters and menus

    void UpdateUsernameUI(const UserData& myData);
    void SetUsername(const std::string& name);
    void SetVazi(const std::string& amount);
    void SetGems(int amount);
    void SetSeasonalCurrency(int amount);
    // Steps the buy multiplier through 1, 10 and 100, and returns it.
    int ChangeDenomination();
    void ReloadGemPackagesShop(bool isShowStarterPack);
    // Closes every panel and opens the menu on the Gem packages.
    void ShowGemShop();

    // --- Start-up popups: a forced update, else the patch notes, then a calendar with a reward waiting. Each waits
    // until the player is back on the island (PopupQueue).

    void HandleInitialPopups();
    void OpenPatchNotes(Callback<> closeAction);
    void HandleCalendarRewards();
    // Asks for HandleCalendarRewards a little later.
    void CheckCalendarRewards() { m_CheckCalendarRewards = true; }
    void OpenCalendarRewards(bool isAutoOpen);
    void OpenSeasonalCalendarRewards(bool isAutoOpen);

    // --- Message boxes. Confirming closes the box and then acts; cancelling acts and then closes it.

    void CreatePopup(const std::string& title, const std::string& message, const std::string& confirmBtnText,
                     const std::string& cancelBtnText, Callback<> confirmAction, Callback<> cancelAction);
    void CreatePopupOneButton(const std::string& title, const std::string& message, const std::string& btnText,
                              Callback<> action, bool useRedButton);
    void CreatePopupOneButtonWithIcon(const std::string& spritePath, const std::string& title,
                                      const std::string& message, const std::string& btnText, Callback<> action,
                                      bool useRedButton);
    void CreatePopupWithIcon(const std::string& spritePath, const std::string& title, const std::string& message,
                             const std::string& confirmBtnText, const std::string& cancelBtnText,
                             Callback<> confirmAction, Callback<> cancelAction);
    // With insufficientGems, confirming goes on to offer the gem shop.
    void CreatePopupWithIcon(const Picture& sprite, const std::string& title, const std::string& message,
                             const std::string& confirmBtnText, const std::string& cancelBtnText,
                             Callback<> confirmAction, Callback<> cancelAction, bool insufficientGems = false);
    // It cannot be closed, and there is never more than one.
    void CreateForcedUpdatePopup(const std::string& title, const std::string& message,
                                 const std::string& confirmBtnText, Callback<> confirmAction);
    // These two share one box, which is set up anew while it is open.
    void CreateOfflineVaziGeneratedPopup(const std::string& spritePath, const std::string& title,
                                         const std::string& message, const std::string& confirmBtnText,
                                         const std::string& cancelBtnText, Callback<> confirmAction,
                                         Callback<> cancelAction, const std::string& rudarGenerated);
    void CreateOfflineVaziGeneratedPopupOneButton(const std::string& spritePath, const std::string& title,
                                                  const std::string& message, const std::string& rudarGenerated,
                                                  const std::string& btnText, Callback<> action, bool useRedButton);
    // Credits the amount, and welcomes the player back once they are on the island.
    void ShowOfflineRudarEarned(int secondsAway, const PlinkNumber& rudarEarned);
    void ShowNoAdsPopup();
    void ShowAdsFailedPopup();
    // The pirates are beaten: the popup comes once the player is back on the island.
    void CreateRareSpawnPopup(const std::string& rewardNumber);

    // A short floating message; not only for errors.
    void AddErrorMessage(const std::string& newMessageText, bool playSound);
    // Told by each panel as it opens (true) and goes (false): while any is open, the messages float clear of the top
    // one, out of its way, and otherwise over the island. Beside a panel there is room for the newest message only:
    // lifting them drops the others at once.
    void LiftMessages(bool lifted);
    // The pills of the messages that show now, in screen pixels.
    std::vector<Rect> MessageRects() const;
    // The HUD's own controls on the main screen that take touches, in screen pixels: the top bar, the counters, the
    // buttons down its sides and the menu at its foot. None while a panel covers them.
    std::vector<Rect> TouchableHudRects() const;
    // What the messages keep clear of, in screen pixels: those controls on the main screen, or each open panel and the
    // open menu while panels are open. Where nothing else is free, a message stands inside the top panel's frame,
    // below its title.
    std::vector<Rect> AreasForNoMessage() const;
    void RemoveMessageFromList(const UI_ErrorMessage& errorMessage);

    // --- Marks on the buttons. None appears during the tutorial.

    // The menu's marks for what can be afforded.
    void UpdateNotificationIcons();
    void HandleAchievementsCompleted();
    // Works the achievement mark out anew.
    void HandleAchievementClosed();
    void UpdateInventoryNotificationIcon(bool isEnable);
    void UpdateMailNotificationIcon(bool isEnable);

    // --- Hot buttons: a column at the screen's edge. Their templates are kHotButtonSize square, pivoted at the middle.

    static constexpr float kHotButtonSize = 128.0f;
    void AddSeasonalShopHotButton();
    void AddDailyHotButton();
    UI_ShopWatchAdsButton* AddAdHotButton();
    void RemoveSeasonalShopHotButton();
    void RemoveDailyHotButton();
    void RemoveAdHotButton();

    // --- Tutorial

    // Lets the player press only what that phase has introduced.
    void CheckTutorialButtonDisplay(TutorialQuestEnum questIndex);
    // Leaves only the boost-bar canvas on.
    void HideAllCanvasesForTutorial();
    void RestoreAllCanvasesForTutorial();

    // --- Set in the scene

    // From back to front; each covers the screen. Panels come between the effects and the popup canvas, which is for
    // dialogues and banners. The tooltip canvas is never switched off.
    Handle<SceneObject> m_BoostBarCanvas;
    Handle<SceneObject> m_CurrencyBarCanvas;
    Handle<SceneObject> m_MainCanvas;
    Handle<SceneObject> m_EditModeButtonsCanvas;
    Handle<SceneObject> m_TopBarCanvas;
    Handle<SceneObject> m_FXCanvas;
    Handle<SceneObject> m_PopupCanvas;
    Handle<SceneObject> m_TooltipCanvas;

    // Empty places, which other builders fill: a centred row 176 high above the menu arrow, and a band 240 high along
    // the bottom of the edit-mode canvas.
    Handle<Widget> m_BoostButtons;
    Handle<Widget> m_EditModeButtonGroup;

    // Handed over by other builders. Each may be absent.
    Handle<UI_HQ> m_UIHQ;
    Handle<UI_Facilities> m_UIFacilities;
    Handle<UI_Buildings> m_UIBuildings;
    Handle<UI_Troops> m_UITroop;
    Handle<UI_SeasonalShop> m_SeasonalShop;
    Handle<UI_FilterPanel> m_FilterPanel;
    Handle<UI_ScreenshotCanvas> m_Screenshot;
    Handle<SceneObject> m_TileGrid;
    ObjectTemplate m_ClickHereFX;

    Handle<UI_TopBar> m_TopBar;
    Handle<UI_CurrencyDisplay> m_UICurrencyDisplay;
    Handle<UI_BottomSlidingPanel> m_BottomSlidingPanel;
    Handle<UI_ProgressBar> m_ProgressBar;
    Handle<Widget> m_AKGText, m_PKGText;
    Handle<Widget> m_HotButtonPanel;
    float m_ButtonYInterval = -200.0f;
    // The bars that keep the HUD clear of a tall screen's notch and lower edge.
    Handle<Widget> m_IPhoneXTop, m_IPhoneXBottom;

    // A widget's anchored positions on other screens and on tall ones.
    struct Positions {
        Handle<Widget> widget;
        Vec2 regular, tall;
    };
    std::vector<Positions> m_PositionsByShape;

    Handle<UI_Button> m_CatHQ, m_CatFacilities, m_CatBuildings, m_CatTroops, m_CatSeasonal, m_CatShop;
    Handle<UI_Button> m_ArrowUp, m_DenominationButton, m_FilterButton;
    Handle<UI_Button> m_EditModeButton, m_CameraModeButton, m_ResetCameraButton;
    Handle<UI_Button> m_AchievementButton, m_CalendarButton, m_MailButton, m_InventoryButton, m_SettingsButton;

    Handle<SceneObject> m_AchievementNotification, m_MailNotification, m_InventoryNotification;
    Handle<SceneObject> m_ArrowUpNotification;
    Handle<SceneObject> m_HQNotification, m_FacilityNotification, m_BuildingNotification, m_TroopNotification;

    ObjectTemplate m_ErrorMessageTemplate;
    Handle<SceneObject> m_ErrorParent;
    int m_MaxErrorMessages = 5;

    // --- State that others read

    ClosestAspectRatio m_AspectMode = ClosestAspectRatio::REGULAR;
    // The levels that one purchase buys: 1, 10 or 100.
    int m_BuyMultiplier = 1;
    std::vector<Handle<BoostController>> m_LoadedBoostControllers;
    // A screenshot is being shared.
    bool m_IsSharing = false;
    // Absent until they are added.
    Handle<SceneObject> m_SeasonalShopButton, m_DailyButton, m_WatchAdsButton;

    // Each screen sets its own while it is enabled.
    bool m_AchievementPanelOpen = false;
    bool m_InventoryPanelOpen = false;
    bool m_MailOpen = false;
    bool m_RealSeasonalShopOpen = false;
    bool m_CalendarOpen = false;
    bool m_SeasonalCalendarOpen = false;
    bool m_TutorialPanelOpen = false;
    bool m_TooltipOpen = false;

private:
    void PlaceMessages();
    bool HasMessages() const;
    // Each adds to the list what the one above of the same name returns.
    void AddMessageRects(std::vector<Rect>& rects) const;
    void AddTouchableHudRects(std::vector<Rect>& rects) const;
    void AddAreasForNoMessage(std::vector<Rect>& areas) const;
    static constexpr std::size_t kSwitchedCanvasCount = 7;

    void Initialise() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterAnimation() override;

    // Calls visit(event, handler) for each event that the manager follows.
    template <class Visitor>
    void ForEachSubscription(Visitor visit);

    void HandlePlayerDataLoaded(UserData& myData);
    void HandleReceiveBuildingUnlockedData();
    void HandleReceivedTroopUnlockData();
    void HandleTargetVersionNumberReceived();
    void HandleRudarChanged();
    void HandleGemsChanged();
    void HandleSeasonalCurrencyChanged();
    void HandleBoostDataLoaded(BoostController& controller);
    void SceneLoaded(const std::string& sceneName);
    void UpdateUserUI();
    void PopulateMenus();
    bool ForceUpdateIfOutdated();
    void HandleBackKey();
    void UpdateCalendarCheck();

    void IsTallAspectRatioDevice();
    void OnModifyBuildings();
    void OnClickEditMode();
    void OnExitEditMode();
    void OnClickCameraMode();
    void OnConfirmBuildingComplete();
    void HandlePrestigeCutsceneStart();
    void HandlePrestigeCutsceneEnd();
    std::array<SceneObject*, kSwitchedCanvasCount> SwitchedCanvases() const;
    void UpdateCoveredControls();

    UI_Popup* OfflineRudarPopup();
    void HandleAdsWatched(int adType);
    void HandleNotEnoughGems();
    void ShowStorageProblems();
    void ShowInitialPopups();
    void OpenWelcomeBack(const PlinkNumber& rudarEarned);
    void ShowRareSpawnPopup(const std::string& rewardNumber);
    void ShowCalendarRewards();
    void CheckIfOverMaxMessages();

    void CheckAchievementNotification();
    void HandleStartingNotificationIcons();
    void HandleTutorialComplete(int stage);
    void AddHotButton(Handle<SceneObject>& button, std::string_view templatePath);
    void RemoveHotButton(Handle<SceneObject>& button);
    void StackHotButtons();

    Handle<UI_Popup_PatchNotes> m_PatchNotes;
    Handle<UI_CalendarRewards> m_CalendarPanel;
    Handle<UI_SeasonalCalendarRewards> m_SeasonalCalendarPanel;
    Handle<UI_Popup> m_OfflineRudarPopup;
    Handle<UI_Popup> m_ForcedUpdatePopup;
    // Oldest first.
    std::vector<Handle<UI_ErrorMessage>> m_ErrorMessages;
    // How many open popups keep the messages below them.
    int m_MessageLifts = 0;
    // Where the messages stand now: their top, as a share of the screen's height from its bottom, and their width in
    // canvas units.
    Vec2 m_MessagePlace{0.0f};
    // All that the messages' place depends on, in screen pixels. It is worked out again only once this changes.
    struct MessageRoom {
        Vec2 screen{0.0f};
        float unit = 0.0f;
        // What the messages that show take, or one of them.
        float height = 0.0f;
        std::vector<Rect> taken;
        // The top panel's frame and title, while panels are open.
        std::optional<Rect> panel, title;

        bool operator==(const MessageRoom&) const = default;
        Vec2 BestPlace() const;
    };
    std::optional<MessageRoom> m_MessageRoom;
    // The next one, kept with the lists that it has grown.
    MessageRoom m_NextMessageRoom;

    bool m_PlayerDataLoaded = false;
    bool m_IsSceneLoaded = false;
    bool m_BuildingUnlockDataLoaded = false;
    bool m_TroopUnlockDataLoaded = false;
    bool m_BuildingUIPopulated = false;
    bool m_TroopUIPopulated = false;
    bool m_FacilityUIPopulated = false;
    bool m_VersionCheckComplete = false;
    bool m_IsAchievementAvailable = false;
    bool m_CheckCalendarRewards = false;
    // In seconds. Only a scene's first check waits.
    float m_CheckDelay = 2.0f;
    // The screen that the layout was made for.
    Vec2 m_ScreenSize{0.0f};
    // Which of the switched canvases were on when the tutorial hid them.
    std::optional<std::array<bool, kSwitchedCanvasCount>> m_TutorialCanvasValues;
};

} // namespace plink
