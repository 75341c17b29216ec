/*
 * Connects subsystems that need not know each other: one calls a Send method, and the handlers
 * added to its event run before the call returns. An event is an empty constant whose address
 * stands for its list of handlers, so two events of the same type stay apart. The Send methods
 * pass their arguments on unchanged and keep no state, so a listener that joins late has to read
 * the present state elsewhere. Raise is private, which leaves the Send methods as the way for
 * other code to raise an event.
 */
#pragma once

#include "engine/core/Math.h"
#include "foundation/GlobalEvent.h"

#include <string>

namespace plink {

// Declarations are enough here, as these types travel by reference. A handler that looks inside
// its argument has to include the type's own header.
class BoostController;
class Picture;
class PlinkNumber;
class SceneObject;
class TileDataRuntime;
class UserData;
struct CalendarData;

// The hub through which subsystems tell each other what happened. Handlers run at once, in the order of adding, and
// nothing is replayed to a later listener. The lists outlive scenes, so pair every Add with a Remove.
//
//     GlobalEvents::OnRudarChanged.Add(this, &UI_TopBar::HandleRudarChanged);
//     GlobalEvents::SendRudarChanged();
class GlobalEvents {
public:
    using GenericEvent = GlobalEvent<>;
    using GenericIntEvent = GlobalEvent<int>;
    using GenericIntIntIntEvent = GlobalEvent<int, int, int>;
    using GenericBoolEvent = GlobalEvent<bool>;
    using GenericFloatEvent = GlobalEvent<float>;
    using GenericStringEvent = GlobalEvent<const std::string&>;
    using TargetPositionEvent = GlobalEvent<Vec3>;
    using SceneObjectEvent = GlobalEvent<SceneObject&>;
    using TileEvent = GlobalEvent<TileDataRuntime&>;
    using GenericUserDataEvent = GlobalEvent<UserData&>;
    using BoostDataEvent = GlobalEvent<BoostController&>;
    using CollectCalendarRewardEvent = GlobalEvent<const CalendarData&, const std::string&>;
    using AchievementProgressEvent = GlobalEvent<const std::string&, int>;
    using AchievementProgressRudarEarnedEvent = GlobalEvent<const std::string&, const PlinkNumber&>;
    using DailyAchievementProgressEvent = GlobalEvent<const std::string&>;
    using RecoveryProcessEvent = GlobalEvent<int, int>;
    using TooltipEvent = GlobalEvent<const std::string&, const Picture&>;
    using QuestUIUpdateEvent = GlobalEvent<>;
    using RecoveryStartEvent = GlobalEvent<>;

    // The handlers, of all events together, whose target has gone without removing them.
    static std::size_t AbandonedHandlerCount();

    // --- Start-up, loading and scene changes

    // The cloud gateway is set up. With the four data-loaded events below, an input that the player store waits for.
    static constexpr GenericEvent OnConnectionInit{};
    // The event above, like the others, is a static constexpr member and so inline since C++17:
    // every source file sees one object with one address, and with it one list of handlers. A new
    // event needs its constant and a Send method, and also a line in GlobalEvents.cpp if its
    // signature is new there.
    static void SendConnectionInitEvent() { OnConnectionInit.Raise(); }
    // Signed in to the cloud database.
    static constexpr GenericEvent OnCloudDatabaseInitLoaded{};
    static void SendCloudDatabaseInitLoaded() { OnCloudDatabaseInitLoaded.Raise(); }
    // Nothing here fixes the order of this and the next three, so a listener that needs them all
    // has to note which have come.
    static constexpr GenericEvent OnBuildingUnlockedDataLoaded{};
    static void SendBuildingUnlockedDataLoaded() { OnBuildingUnlockedDataLoaded.Raise(); }
    static constexpr GenericEvent OnTroopUnlockedDataLoaded{};
    static void SendTroopUnlockedDataLoaded() { OnTroopUnlockedDataLoaded.Raise(); }
    static constexpr GenericEvent OnCalendarDataLoaded{};
    static void SendCalendarDataLoaded() { OnCalendarDataLoaded.Raise(); }
    static constexpr GenericEvent OnAchievementsDataLoaded{};
    static void SendAchievementsDataLoaded() { OnAchievementsDataLoaded.Raise(); }
    // The player is loaded, newly created or restored; the argument is the live record.
    static constexpr GenericUserDataEvent OnPlayerDataLoaded{};
    // The record is not const: a change made by one handler is seen by the next, and by the sender
    // afterwards.
    static void SendPlayerDataLoaded(UserData& myData) { OnPlayerDataLoaded.Raise(myData); }
    static constexpr GenericEvent OnPlayerUIManagerLoaded{};
    static void SendPlayerUIManagerLoaded() { OnPlayerUIManagerLoaded.Raise(); }
    // One of the two signals that come before OnLoadSceneDataComplete, with OnPlayerDataLoaded.
    // Neither implies that the other has come.
    static constexpr GenericEvent OnTilePoolLoaded{};
    static void SendTilePoolLoaded() { OnTilePoolLoaded.Raise(); }
    // The island is built: once for each main scene, after both the player data and the tile pools.
    static constexpr GenericEvent OnLoadSceneDataComplete{};
    static void SendLoadSceneDataCompleteEvent() { OnLoadSceneDataComplete.Raise(); }
    static constexpr GenericEvent OnRepopulateAllBuildings{};
    static void SendRepopulateAllBuildings() { OnRepopulateAllBuildings.Raise(); }
    static constexpr GenericEvent OnRepopulateAllTroops{};
    static void SendRepopulateAllTroops() { OnRepopulateAllTroops.Raise(); }
    static constexpr GenericStringEvent OnLoadedSpecificSceneComplete{};
    // The name is lent for the length of the call, so a handler that needs it later must keep a
    // copy of the string, not the reference.
    static void SendLoadedSpecificSceneEvent(const std::string& sceneName) {
        OnLoadedSpecificSceneComplete.Raise(sceneName);
    }
    // Every frame of a scene load, 0 to 1.
    static constexpr GenericFloatEvent OnLoadingProgressUpdated{};
    // The value is not clamped here, so keeping it from 0 to 1 is the caller's part.
    static void SendLoadingProgressUpdated(float progress) { OnLoadingProgressUpdated.Raise(progress); }
    static constexpr GenericEvent OnRudarGenerationManagerStarted{};
    static void SendRudarGenerationManagerStartedEvent() { OnRudarGenerationManagerStarted.Raise(); }
    // Both income rates have been computed for the loaded player.
    static constexpr GenericEvent OnVaziGeneratorsLoaded{};
    static void SendVaziGeneratorsLoaded() { OnVaziGeneratorsLoaded.Raise(); }
    // The status is shown as it is; it is not a text id.
    static constexpr GenericStringEvent OnChangeLoadingTextEvent{};
    // Translate the text before the call; an id passed here would appear on the screen as an id.
    static void SendChangeLoadingTextEvent(const std::string& status) { OnChangeLoadingTextEvent.Raise(status); }
    static constexpr RecoveryStartEvent OnRecoveryStartEvent{};
    static void SendRecoveryStartEvent() { OnRecoveryStartEvent.Raise(); }
    // Steps count from 1.
    static constexpr RecoveryProcessEvent OnRecoveryProcessEvent{};
    // The step comes before the total, and the compiler cannot catch a swap, since both are int:
    // 2, 5 means the second step of five.
    static void SendRecoveryProcessEvent(int num, int total) { OnRecoveryProcessEvent.Raise(num, total); }
    static constexpr GenericEvent OnTargetVersionNumberReceived{};
    // The number is not passed along, so it must be stored before the call for a handler to find
    // it.
    static void SendTargetVersionNumberReceived() { OnTargetVersionNumberReceived.Raise(); }
    // The forced-update popup has been shown.
    static constexpr GenericEvent OnUpdateForced{};
    static void SendUpdateForced() { OnUpdateForced.Raise(); }
    static constexpr GenericEvent OnSeasonChanged{};
    static void SendSeasonChanged() { OnSeasonChanged.Raise(); }
    static constexpr GenericEvent OnChangeSceneTransition{};
    static void SendChangeSceneTransition() { OnChangeSceneTransition.Raise(); }
    static constexpr GenericEvent OnAudioSettingsChanged{};
    static void SendAudioSettingsChanged() { OnAudioSettingsChanged.Raise(); }

    // --- Currencies and player record

    static constexpr GenericEvent OnRudarChanged{};
    // Store the new amount before this call: the event brings no value, and a handler that reads
    // the balance does so before the call returns. The same goes for the other currencies below.
    static void SendRudarChanged() { OnRudarChanged.Raise(); }
    static constexpr GenericEvent OnGemsChanged{};
    static void SendGemsChanged() { OnGemsChanged.Raise(); }
    static constexpr GenericEvent OnSeasonalCurrencyChanged{};
    static void SendSeasonalCurrencyChanged() { OnSeasonalCurrencyChanged.Raise(); }
    // Sparks.
    static constexpr GenericEvent OnPrestigeCurrencyChanged{};
    static void SendPrestigeCurrencyChanged() { OnPrestigeCurrencyChanged.Raise(); }
    static constexpr GenericEvent OnNameChanged{};
    static void SendNameChanged() { OnNameChanged.Raise(); }
    // A boost level was changed and saved.
    static constexpr GenericEvent OnBoostUpdated{};
    // Separate from OnBoostsChanged further down, which tells of a purchase or an upgrade. A
    // listener to one is not called for the other.
    static void SendBoostUpdated() { OnBoostUpdated.Raise(); }

    // --- Vazi generation, HQ and facilities

    // The rate per tap.
    static constexpr GenericEvent OnAKGChanged{};
    // Stands for the tap rate alone. A change that moves both rates needs SendPKGChanged as well,
    // as neither call brings about the other.
    static void SendAKGChanged() { OnAKGChanged.Raise(); }
    // The rate per second.
    static constexpr GenericEvent OnPKGChanged{};
    static void SendPKGChanged() { OnPKGChanged.Raise(); }
    static constexpr GenericEvent OnPassiveGeneratorAdded{};
    static void SendPassiveGeneratorAdded() { OnPassiveGeneratorAdded.Raise(); }
    static constexpr GenericEvent OnFacilityPassiveRateUpdate{};
    static void SendFacilityPassiveRateUpdate() { OnFacilityPassiveRateUpdate.Raise(); }
    static constexpr GenericEvent OnFacilitiesLoaded{};
    static void SendFacilitiesLoadedEvent() { OnFacilitiesLoaded.Raise(); }
    static constexpr GenericIntIntIntEvent OnFacilityUpgraded{};
    // The order of the three numbers matters and their types do not guard it: 2, 0, 5 means
    // facility 2, with skin 0, at level 5.
    static void SendFacilityUpgraded(int facilityIndex, int skin, int level) {
        OnFacilityUpgraded.Raise(facilityIndex, skin, level);
    }
    // After every upgrade.
    static constexpr GenericEvent OnHQLevelUpgradedProcess{};
    // Three single upgrades in quick succession make three of these calls, while OnHQLevelChanged
    // can come once for the whole burst. Work that must see each step belongs here; costly work
    // that needs just the result fits the other better.
    static void SendHQLevelUpgradedProcessEvent() { OnHQLevelUpgradedProcess.Raise(); }
    // At once at milestone levels and after a prestige, otherwise a while after the last upgrade.
    static constexpr GenericEvent OnHQLevelChanged{};
    static void SendHQLevelChangedEvent() { OnHQLevelChanged.Raise(); }
    // The bottom menu's buy quantity.
    static constexpr GenericEvent OnMultiplierChanged{};
    static void SendMultiplierChanged() { OnMultiplierChanged.Raise(); }

    // --- Boosts and advertisements

    static constexpr BoostDataEvent OnBoostDataLoaded{};
    // This and the next two have the same type but separate lists. The argument is the live
    // controller, so a handler can tell which boost is meant, and what it changes there stays
    // changed.
    static void SendBoostDataLoaded(BoostController& boostData) { OnBoostDataLoaded.Raise(boostData); }
    static constexpr BoostDataEvent OnBoostActivated{};
    static void SendBoostActivated(BoostController& boostData) { OnBoostActivated.Raise(boostData); }
    static constexpr BoostDataEvent OnBoostEnded{};
    static void SendBoostEnded(BoostController& boostData) { OnBoostEnded.Raise(boostData); }
    // A boost was bought or upgraded.
    static constexpr GenericEvent OnBoostsChanged{};
    static void SendBoostsChanged() { OnBoostsChanged.Raise(); }
    static constexpr GenericEvent OnResetBoostCooldowns{};
    static void SendResetBoostCooldowns() { OnResetBoostCooldowns.Raise(); }
    // An advertisement was watched to its end; the argument is an AdsType.
    static constexpr GenericIntEvent OnAdFinished{};
    // The kind of advertisement comes as a plain int, so a handler converts it back before
    // comparing it with the enumeration.
    static void SendAdFinishedEvent(int adsType) { OnAdFinished.Raise(adsType); }

    // --- Prestige

    // The player has confirmed a prestige.
    static constexpr GenericEvent OnPrestigeEvent{};
    // The reset may still lie ahead at this point, so a handler that wants the values after it
    // should listen to OnPrestigeDataSet instead.
    static void SendPrestigeEvent() { OnPrestigeEvent.Raise(); }
    // The reset has been applied to the player data.
    static constexpr GenericEvent OnPrestigeDataSet{};
    static void SendPrestigeDataSet() { OnPrestigeDataSet.Raise(); }
    static constexpr GenericEvent OnPrestigeCutsceneStart{};
    // Nothing here pairs the start with the end. A handler that hides or locks something now
    // relies on the sender to raise OnPrestigeCutsceneEnd too.
    static void SendPrestigeCutsceneStart() { OnPrestigeCutsceneStart.Raise(); }
    static constexpr GenericEvent OnPrestigeCutsceneEnd{};
    static void SendPrestigeCutsceneEnd() { OnPrestigeCutsceneEnd.Raise(); }
    static constexpr GenericEvent OnPrestigeAbilityUpgraded{};
    static void SendPrestigeAbilityUpgraded() { OnPrestigeAbilityUpgraded.Raise(); }
    static constexpr GenericIntEvent OnPrestigeFacilityPanelTap{};
    static void SendPrestigeFacilityPanelTap(int facilityIndex) { OnPrestigeFacilityPanelTap.Raise(facilityIndex); }

    // --- Achievements, quests and story

    // The increment is 1, except for the HQ-level category, which passes the new level.
    static constexpr AchievementProgressEvent OnAchievementProgress{};
    // The second argument has two meanings, so a handler must look at the category before adding
    // it up: reaching HQ level 12 sends 12, which is the level itself and not twelve more steps.
    static void SendAchievementProgressEvent(const std::string& achievementCategoryID, int progressIncrement) {
        OnAchievementProgress.Raise(achievementCategoryID, progressIncrement);
    }
    static constexpr AchievementProgressRudarEarnedEvent OnAchievementProgressRudarEarned{};
    // The amount is a PlinkNumber, not an int, and so has an event of its own. A listener that
    // follows both kinds of progress has to add itself to both events.
    static void SendAchievementProgressRudarEarnedEvent(const std::string& achievementCategoryID,
                                                        const PlinkNumber& rudarEarned) {
        OnAchievementProgressRudarEarned.Raise(achievementCategoryID, rudarEarned);
    }
    static constexpr GenericEvent OnAchievementCompleted{};
    static void SendAchievementCompleted() { OnAchievementCompleted.Raise(); }
    static constexpr GenericEvent OnAllTimeAchievementCollected{};
    static void SendAllTimeAchievementCollected() { OnAllTimeAchievementCollected.Raise(); }
    static constexpr DailyAchievementProgressEvent OnDailyAchievementProgress{};
    // There is no amount beside the id, so a handler has to know for itself how far one call moves
    // the achievement.
    static void SendDailyAchievementProgressEvent(const std::string& achievementID) {
        OnDailyAchievementProgress.Raise(achievementID);
    }
    static constexpr GenericEvent OnDailyAchievementCompleted{};
    static void SendDailyAchievementCompleted() { OnDailyAchievementCompleted.Raise(); }
    static constexpr GenericEvent OnDailyAchievementCollected{};
    static void SendDailyAchievementCollected() { OnDailyAchievementCollected.Raise(); }
    static constexpr GenericEvent OnAllDailyAchievementCleared{};
    static void SendAllDailyAchievementCleared() { OnAllDailyAchievementCleared.Raise(); }
    static constexpr GenericEvent OnDailyAchievementTimeSpentProgress{};
    static void SendDailyAchievementTimeSpentProgressEvent() { OnDailyAchievementTimeSpentProgress.Raise(); }
    static constexpr GenericEvent OnDailyAchievementTimer{};
    static void SendDailyAchievementTimerEvent() { OnDailyAchievementTimer.Raise(); }
    // Something that quests count has changed.
    static constexpr GenericEvent OnQuestProgress{};
    // No quest is named, so a handler has to check the quests it cares about against the present
    // counts. Update the count first, since the handlers run inside this call.
    static void SendQuestProgressEvent() { OnQuestProgress.Raise(); }
    static constexpr GenericEvent OnQuestComplete{};
    static void SendQuestComplete() { OnQuestComplete.Raise(); }
    static constexpr GenericEvent OnQuestCollected{};
    static void SendQuestCollected() { OnQuestCollected.Raise(); }
    // The quest chain has changed.
    static constexpr QuestUIUpdateEvent OnQuestUIUpdate{};
    // QuestUIUpdateEvent is another name for GlobalEvent<>, so this event shares its type, but not
    // its handlers, with the others that carry nothing.
    static void SendQuestUIUpdate() { OnQuestUIUpdate.Raise(); }
    // The list of story quests has changed.
    static constexpr GenericEvent OnQuestUpdated{};
    static void SendQuestUpdated() { OnQuestUpdated.Raise(); }
    static constexpr GenericIntEvent OnStoryQuestTriggered{};
    static void SendStoryQuestTriggered(int questIndex) { OnStoryQuestTriggered.Raise(questIndex); }

    // --- Calendar rewards

    static constexpr CollectCalendarRewardEvent OnCollectCalendarReward{};
    // Both arguments are lent. Copy what is needed from them before any work that is put off until
    // after the call.
    static void SendCollectCalendarRewardEvent(const CalendarData& data, const std::string& shortDate) {
        OnCollectCalendarReward.Raise(data, shortDate);
    }
    static constexpr CollectCalendarRewardEvent OnCollectSeasonalCalendarReward{};
    // Takes the same arguments as the ordinary calendar, but has a list of its own: a handler
    // added to OnCollectCalendarReward is not called for this one.
    static void SendCollectSeasonalCalendarRewardEvent(const CalendarData& data, const std::string& shortDate) {
        OnCollectSeasonalCalendarReward.Raise(data, shortDate);
    }

    // --- Buildings and edit mode

    // A placement starts, from a purchase or from the inventory.
    static constexpr GenericEvent OnModifyBuildings{};
    static void SendModifyBuildingEvent() { OnModifyBuildings.Raise(); }
    static constexpr GenericEvent OnEnterEditMode{};
    // The mode is not remembered here, so a listener added while editing goes on is not told of
    // it, and has to ask for the present mode elsewhere.
    static void SendEnterEditMode() { OnEnterEditMode.Raise(); }
    static constexpr GenericEvent OnExitEditMode{};
    static void SendExitEditMode() { OnExitEditMode.Raise(); }
    static constexpr GenericEvent OnSelectBuilding{};
    static void SendSelectBuildingEvent() { OnSelectBuilding.Raise(); }
    static constexpr GenericEvent OnBuildingMoved{};
    static void SendBuildingMoved() { OnBuildingMoved.Raise(); }
    static constexpr GenericEvent OnRotateBuilding{};
    static void SendRotateBuildingEvent() { OnRotateBuilding.Raise(); }
    static constexpr GenericEvent OnRemoveBuilding{};
    static void SendRemoveBuildingEvent() { OnRemoveBuilding.Raise(); }
    // The confirm button raises this and the next two in order.
    static constexpr GenericEvent OnPreConfirmBuilding{};
    // Raising the three in turn gives three full passes: the handlers of this event have returned
    // before the first of OnConfirmBuilding starts. Work that other handlers rely on at the
    // confirmation therefore belongs here, whatever the order of adding.
    static void SendPreConfirmBuildingEvent() { OnPreConfirmBuilding.Raise(); }
    static constexpr GenericEvent OnConfirmBuilding{};
    static void SendConfirmBuildingEvent() { OnConfirmBuilding.Raise(); }
    static constexpr GenericEvent OnConfirmBuildingComplete{};
    static void SendConfirmBuildingCompleteEvent() { OnConfirmBuildingComplete.Raise(); }
    static constexpr GenericEvent OnNewBuildingPurchased{};
    static void SendNewBuildingPurchased() { OnNewBuildingPurchased.Raise(); }
    static constexpr GenericStringEvent OnGetBuildingAsReward{};
    // The name tells the handlers which building it is, while OnNewBuildingPurchased above carries
    // none.
    static void SendGetBuildingAsReward(const std::string& technicalName) {
        OnGetBuildingAsReward.Raise(technicalName);
    }
    static constexpr TileEvent OnTileDeployable{};
    // Passes the tile itself, not a copy. A handler that keeps the reference must make sure that
    // the tile still exists when it is used.
    static void SendTileDeployable(TileDataRuntime& tile) { OnTileDeployable.Raise(tile); }
    static constexpr GenericFloatEvent GridTransparencyEvent{};
    static void SentGridTransparency(float opacity) { GridTransparencyEvent.Raise(opacity); }

    // --- Troops

    static constexpr GenericEvent OnBuyTroop{};
    static void SendBuyTroop() { OnBuyTroop.Raise(); }
    static constexpr GenericEvent OnSpawnTroop{};
    static void SendSpawnTroop() { OnSpawnTroop.Raise(); }
    // Unlike OnGetBuildingAsReward, this names nothing, so a handler has to find out elsewhere
    // which troop was given.
    static constexpr GenericEvent OnGetTroopAsReward{};
    static void SendGetTroopAsReward() { OnGetTroopAsReward.Raise(); }
    static constexpr GenericEvent OnGetTroopAsRewardEnd{};
    static void SendGetTroopAsRewardEnd() { OnGetTroopAsRewardEnd.Raise(); }
    // A troop object was created or destroyed.
    static constexpr GenericEvent OnTroopDataEvent{};
    // One event serves for both creation and destruction, so a handler should count the troops
    // again and not add or subtract one.
    static void SendTroopDataEvent() { OnTroopDataEvent.Raise(); }

    // --- Island skins

    static constexpr GenericEvent OnDespawnIslandSkin{};
    static void SendDespawnIslandSkin() { OnDespawnIslandSkin.Raise(); }
    static constexpr GenericEvent OnIslandSkinSet{};
    // The skin is not passed. Store the new choice before the call, so that a handler that looks
    // it up finds the new one.
    static void SendIslandSkinSet() { OnIslandSkinSet.Raise(); }
    static constexpr GenericEvent OnDespawnIslandHeadSkin{};
    static void SendDespawnIslandHeadSkin() { OnDespawnIslandHeadSkin.Raise(); }
    static constexpr GenericEvent OnIslandHeadSkinSet{};
    static void SendIslandHeadSkinSet() { OnIslandHeadSkinSet.Raise(); }

    // --- Pirate raids

    // The raid banner has closed.
    static constexpr GenericIntEvent OnRareSpawnEventStarted{};
    static void SendRareSpawnEventStarted(int whichEvent) { OnRareSpawnEventStarted.Raise(whichEvent); }
    // A raid can end with this or with OnRareSpawnEscaped, so a listener that tidies up after a
    // raid needs both.
    static constexpr GenericEvent OnRareSpawnDestroyed{};
    static void SendRareSpawnDestroyedEvent() { OnRareSpawnDestroyed.Raise(); }
    static constexpr GenericEvent OnRareSpawnDestroyedFXCompleted{};
    static void SendRareSpawnDestroyedFXCompletedEvent() { OnRareSpawnDestroyedFXCompleted.Raise(); }
    static constexpr GenericEvent OnRareSpawnEscaped{};
    static void SendRareSpawnEscapedEvent() { OnRareSpawnEscaped.Raise(); }
    static constexpr GenericBoolEvent OnUpdateProgressBarVisibilityEvent{};
    // Showing and hiding share one event, so a handler must look at the argument and not just flip
    // what it shows: the same value can come twice.
    static void SendUpdateProgressBarVisibility(bool visible) { OnUpdateProgressBarVisibilityEvent.Raise(visible); }

    // --- Camera

    static constexpr GenericEvent OnCameraModeChanged{};
    static void SendCameraModeChangedEvent() { OnCameraModeChanged.Raise(); }
    static constexpr GenericEvent OnCameraReset{};
    static void SendCameraResetEvent() { OnCameraReset.Raise(); }
    static constexpr GenericEvent OnCameraPositionUpdated{};
    static void SendCameraPositionUpdatedEvent() { OnCameraPositionUpdated.Raise(); }
    static constexpr TargetPositionEvent OnSetCameraTarget{};
    // The position is a copy, so a handler may keep it. It does not follow the object it was taken
    // from, and a moving target has to be sent again.
    static void SendSetCameraTarget(Vec3 target) { OnSetCameraTarget.Raise(target); }
    static constexpr GenericEvent OnLockCameraInput{};
    // No count is kept here: two locks and one release are simply three calls. Whether nested
    // locks add up is for the handlers to decide.
    static void SendLockCameraInputEvent() { OnLockCameraInput.Raise(); }
    static constexpr GenericEvent OnReleaseLockCameraInput{};
    static void SendReleaseCameraInputEvent() { OnReleaseLockCameraInput.Raise(); }
    static constexpr GenericEvent OnEnterCameraMode{};
    static void SendEnterCameraMode() { OnEnterCameraMode.Raise(); }
    static constexpr GenericEvent OnVictorySequenceComplete{};
    static void SendVictorySequenceCompleteEvent() { OnVictorySequenceComplete.Raise(); }

    // --- HUD, panels and popups

    static constexpr GenericEvent OnPopupClosed{};
    static void SendPopupClosed() { OnPopupClosed.Raise(); }
    static constexpr GenericEvent OnNotEnoughGems{};
    static void SendNotEnoughtGems() { OnNotEnoughGems.Raise(); }
    static constexpr GenericEvent OnBottomPanelOpen{};
    static void SendBottomPanelOpenEvent() { OnBottomPanelOpen.Raise(); }
    static constexpr GenericEvent OnBottomPanelClosed{};
    static void SendBottomPanelClosedEvent() { OnBottomPanelClosed.Raise(); }
    static constexpr GenericEvent OnBottomPanelCategoryChanged{};
    static void SendBottomPanelCategoryChanged() { OnBottomPanelCategoryChanged.Raise(); }
    static constexpr TooltipEvent OnShowTooltip{};
    // A temporary string or picture will do as an argument, as it lives until the call has
    // returned. A handler that needs them for longer has to keep its own.
    static void SendShowTooltip(const std::string& localizedTextID, const Picture& refSprite) {
        OnShowTooltip.Raise(localizedTextID, refSprite);
    }
    static constexpr GenericEvent OnHideTooltip{};
    static void SendHideTooltip() { OnHideTooltip.Raise(); }

    // --- Tutorial and dialogue

    // Stages count from 1 to 6.
    static constexpr GenericIntEvent OnTutorialStageComplete{};
    // The range is not checked here, so a 0 or a 7 would reach the handlers as well.
    static void SendTutorialStageComplete(int stage) { OnTutorialStageComplete.Raise(stage); }
    static constexpr GenericIntEvent OnTutorialCameraEvent{};
    static void SendTutorialCameraEvent(int shot) { OnTutorialCameraEvent.Raise(shot); }
    static constexpr GenericEvent OnTutorialButtonClickedEvent{};
    static void SendTutorialButtonClicked() { OnTutorialButtonClickedEvent.Raise(); }
    static constexpr GenericEvent OnClosedUITutorialScreen{};
    static void SendClosedUITutorialScreen() { OnClosedUITutorialScreen.Raise(); }
    // This and the next move the tutorial pointer.
    static constexpr SceneObjectEvent OnNewClickHereAnchor{};
    // Passes the object to point at, while the next passes a bare position. A handler that holds
    // on to the object has to allow for its removal.
    static void SendNewClickHereAnchor(SceneObject& button) { OnNewClickHereAnchor.Raise(button); }
    static constexpr TargetPositionEvent OnNewClickHereWithAnchorVector{};
    static void SendNewClickHereWithAnchorVector(Vec3 target) { OnNewClickHereWithAnchorVector.Raise(target); }
    static constexpr GenericBoolEvent OnDialogPlaying{};
    // To end a dialogue, call SendDialogueCompleteEvent first and then this with false; the Send
    // methods do not see to that order themselves. Handlers of the completion thus run before
    // those that hear that the dialogue has stopped.
    static void SendDialogPlaying(bool playing) { OnDialogPlaying.Raise(playing); }
    // Comes just before OnDialogPlaying with false.
    static constexpr GenericIntEvent OnDialogueComplete{};
    static void SendDialogueCompleteEvent(int dialogueType) { OnDialogueComplete.Raise(dialogueType); }

    // --- Social network

    static constexpr GenericEvent OnFBLoginSuccessful{};
    // A login attempt can end in this or in OnFBLoginCancelled, so whatever is shown during the
    // wait has to be taken away on both.
    static void SendFBLoginSuccessful() { OnFBLoginSuccessful.Raise(); }
    // The login ended without a link, for whatever reason.
    static constexpr GenericEvent OnFBLoginCancelled{};
    static void SendFBLoginCancelled() { OnFBLoginCancelled.Raise(); }
};

} // namespace plink
