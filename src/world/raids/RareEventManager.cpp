/*
 * Runs the raids as a cycle of states. While waiting, OnFrame lets a randomly drawn time pass and
 * then looks for an idle moment to open a dialogue or the banner. The start event spawns the
 * ships, and the fight ends when all of them are shot down or the time is up. Either way the state
 * becomes ended until the window is over and ResetTimer draws anew. m_TimeElapsed runs on through
 * every state, so a raid uses up part of its own window.
 */
#include "world/raids/RareEventManager.h"

#include "economy/income/RudarGenerationManager.h"
#include "economy/story/StoryEventsManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/text/Strings.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/PopupQueue.h"
#include "hud/top_bar/UI_ProgressBar.h"
#include "menus/seasonal_shop/UI_SeasonalShopHotButton.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/dialogue/OpenDialogue.h"
#include "presentation/sound/SoundInterface.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"
#include "world/raids/RareSpawnScript.h"
#include "world/raids/UI_PirateTimer.h"
#include "world/troops/AIManager.h"
#include "world/troops/Steering.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using enum RareEventState;

namespace {

// Given to OpenDialogue and compared when a dialogue completes, so that other dialogues do not
// bring up the banner.
constexpr int kRaidDialogueType = 1;
// The most that a restart holds a raid back.
constexpr float kMaxGraceSeconds = 30.0f;

void ShowMessage(const std::string& text) {
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->AddErrorMessage(text, false);
}

void ForceProgressBarOut(bool isOut) {
    if (UI_ProgressBar::HasInstance())
        UI_ProgressBar::Instance()->ForceFadeOutProgressBar(isOut);
}

void ShowBanner() {
    if (PlayerUIManager::HasInstance())
        Instantiate(Templates::Find(RareEventManager::kBannerPath), PlayerUIManager::Instance()->m_PopupCanvas.Get());
}

constexpr const char* kFirstTimeDialogue = "PirateFirstTimeDialogue";

// The key of the dialogue that comes before the banner, or null. A player who has won a raid has heard the first one.
const char* ChooseDialogue(float repeatChance) {
    // Both conditions must hold, so a player who heard the first dialogue but has not yet won goes
    // on to the draw. With a chance of 0.3, a draw of 0.2 gives the repeat dialogue and a draw of
    // 0.3 gives none.
    if (PlayerPreference::GetPirateRareSpawnEncountersCompleted() == 0 &&
        !PlayerPreference::GetPirateFirstTimeDialogueSeen())
        return kFirstTimeDialogue;
    const float draw = Random::Value();
    Logging::Log("Random Pirate Number: " + Strings::ToText(draw));
    return draw < repeatChance ? "PirateRepeatDialogue" : nullptr;
}

Vec3 DrawPointAround(float minDistance, float maxDistance, float minHeight, float maxHeight) {
    // Distance and height are drawn independently, so the points fill a ring with some thickness.
    const float distance = Random::Range(minDistance, maxDistance);
    const float height = Random::Range(minHeight, maxHeight);
    return Heading(Random::Range(0.0f, 359.0f)) * distance + kUp * height;
}

} // namespace

// The one list of events for both subscribing and unsubscribing. An event added here is also
// removed in OnDestroy, and no handler stays behind on a destroyed manager. The visitor has to be
// generic, because the handlers take different arguments.
template <class Visitor>
void RareEventManager::ForEachSubscription(Visitor visit) {
    using Self = RareEventManager;
    visit(GlobalEvents::OnRareSpawnDestroyed, &Self::HandleRareSpawnDestroyed);
    visit(GlobalEvents::OnRareSpawnDestroyedFXCompleted, &Self::HandleRareSpawnDestroyedFX);
    visit(GlobalEvents::OnRareSpawnEventStarted, &Self::HandleRareEventStart);
    visit(GlobalEvents::OnDialogueComplete, &Self::HandleRareSpawnTutorialComplete);
    visit(GlobalEvents::OnDialogPlaying, &Self::SetDialogueHappening);
    visit(GlobalEvents::OnPrestigeCutsceneStart, &Self::HandlePrestigeCutsceneStart);
    visit(GlobalEvents::OnPrestigeCutsceneEnd, &Self::HandlePrestigeCutsceneEnd);
    visit(GlobalEvents::OnPrestigeEvent, &Self::HandlePrestigeEvent);
    visit(GlobalEvents::OnUpdateForced, &Self::HandleUpdateForced);
}

// The player can be loaded, and an update forced or a dialogue opened, before this manager starts.
void RareEventManager::Initialise() {
    ReportDuplicate();
    ForEachSubscription([this](const auto& event, auto handler) { event.Add(this, handler); });
}

void RareEventManager::OnStart() {
    ResetTimer();
    if (PlayerPreference::IsTutorialFinished()) {
        // The stored time may be so late that a raid would greet the player at once, so it is
        // capped. With a spawn time of 200 and a minimum interval of 120, the cap is 170: a stored
        // 190 becomes 170, and a stored 50 stays. The spawn time is never below the minimum
        // interval, so the cap is not negative. ResetTimer must run first, since it draws the
        // spawn time.
        const float latest = m_RandomSpawnTime - std::min(m_SpawnWindowMinInterval, kMaxGraceSeconds);
        m_TimeElapsed = std::min(PlayerPreferenceInterface::Instance()->GetTimeToNextPirateEventTime(), latest);
    }
}

void RareEventManager::OnDestroy() {
    ForEachSubscription([this](const auto& event, auto handler) { event.Remove(this, handler); });
}

void RareEventManager::OnPause(bool paused) {
    if (paused)
        StoreElapsedTime();
}

void RareEventManager::OnFocus(bool focused) {
    if (!focused)
        StoreElapsedTime();
}

void RareEventManager::StoreElapsedTime() const {
    // What is stored is the seconds already elapsed, in spite of the name, and OnStart reads it
    // back as such. The state is not stored, so after a restart the manager is waiting again.
    if (PlayerPreferenceInterface::HasInstance())
        PlayerPreferenceInterface::Instance()->SetTimeToNextPirateEventTime(m_TimeElapsed);
}

void RareEventManager::OnFrame() {
    // Returning here also skips the clock at the end, so the wait and a running fight both stand
    // still.
    if (m_ForcedUpdateInProgress || !PlayerPreference::IsTutorialFinished())
        return;
    switch (m_RareEventState) {
    case RARE_EVENT_WAITINGTOSTART:
        // The time alone is not enough. If the island is busy, the test is repeated every frame
        // and the raid starts at the first idle moment.
        if (m_TimeElapsed >= m_RandomSpawnTime && IsIslandIdle()) {
            StartRareEvent();
            // Set after the call, so the start event has to arrive later; RARE_EVENT_STARTED set
            // from inside the call would be overwritten here.
            m_RareEventState = RARE_EVENT_WAITINGFORBANNER;
        }
        break;
    case RARE_EVENT_WAITINGFORBANNER:
        ForceProgressBarOut(true);
        break;
    case RARE_EVENT_STARTED:
        UpdateFight();
        break;
    case RARE_EVENT_COLLECTREWARD:
        break;
    case RARE_EVENT_ENDED:
        // If the window ends at 300, a raid that is over at 120 leaves 180 seconds of quiet before
        // the next window opens.
        if (m_TimeElapsed >= m_SpawnWindowMaxInterval) {
            // The seconds that the last frame took past the window's end, all those of a frame that stalled, are the
            // next window's. Those of a raid that outlasted its window are not.
            const float carried = std::min(m_TimeElapsed - m_SpawnWindowMaxInterval, m_LastFrameSeconds);
            ResetTimer();
            // With a window of 300, a time of 300.4 after a frame of 0.5 seconds carries 0.4 over.
            // A raid that lasted until 340 carries just its last frame, say 0.02.
            m_TimeElapsed = carried;
        }
        RestoreHud();
        break;
    }
    // The wait for the next raid is the clock's, so a frame that stalls for a few seconds counts them all.
    m_LastFrameSeconds = Time::ClockDelta();
    m_TimeElapsed += m_LastFrameSeconds;
}

bool RareEventManager::IsEventInProgress() const {
    // The wait for the banner, the fight and the wait for the reward all count as in progress.
    return m_RareEventState != RARE_EVENT_WAITINGTOSTART && m_RareEventState != RARE_EVENT_ENDED;
}

void RareEventManager::ResetTimer() {
    m_TimeElapsed = 0.0f;
    m_RandomSpawnTime = Random::Range(m_SpawnWindowMinInterval, m_SpawnWindowMaxInterval);
    m_RareEventState = RARE_EVENT_WAITINGTOSTART;
}

bool RareEventManager::IsIslandIdle() const {
    // Without loaded account data the answer is no, whereas any other manager that does not exist
    // simply counts as not busy.
    if (!UserAccountManager::HasInstance() || !UserAccountManager::Instance()->IsUserDataReady())
        return false;
    const bool isBusy =
        (RudarGenerationManager::HasInstance() && RudarGenerationManager::Instance()->IsAnyBoostActive()) ||
        (PlayerUIManager::HasInstance() && PlayerUIManager::Instance()->IsFullScreenBlocked()) ||
        (PlinkCameraManager::HasInstance() && PlinkCameraManager::Instance()->m_ViewingTroop) ||
        (UI_SeasonalShopHotButton::HasInstance() && UI_SeasonalShopHotButton::Instance()->IsSeasonalShopOpen());
    // Nor while the player has a panel, a menu or a text field open, or something of the game's own waits to be shown.
    return !isBusy && !m_DialogueHappening && !m_PrestigeCutsceneActive && PopupQueue::MayInterrupt();
}

void RareEventManager::StartRareEvent() {
    if (m_RareEventType != RareEventType::RARE_SHIP)
        return;
    SoundInterface::Forward(&SoundMusicManager::PlayRareEventBGM);
    const char* dialogue = ChooseDialogue(m_RepeatDialogueChance);
    // When a dialogue opens, the banner waits for its completion in
    // HandleRareSpawnTutorialComplete. When there is none or it fails to open, the banner comes at
    // once, and a first dialogue that failed is not marked as seen, so it gets another chance.
    if (!dialogue || !OpenDialogue(dialogue, kRaidDialogueType))
        return ShowBanner();
    if (dialogue == std::string_view(kFirstTimeDialogue))
        PlayerPreference::SetPirateFirstTimeDialogueSeen();
}

void RareEventManager::HandleRareSpawnTutorialComplete(int dialogueType) {
    if (dialogueType == kRaidDialogueType)
        ShowBanner();
}

void RareEventManager::HandleRareEventStart(int whichEvent) {
    if (whichEvent != int(RareEventType::RARE_SHIP))
        return;
    StartPirateProper();
    m_RareEventState = RARE_EVENT_STARTED;
    GlobalEvents::SendUpdateProgressBarVisibility(false);
}

void RareEventManager::StartPirateProper() {
    // The first band that fits wins, so where bands overlap the earlier one decides.
    const auto band = std::ranges::find_if(m_PirateData, &PirateDataScript::IsSuitableData);
    if (band == m_PirateData.end())
        return Logging::LogError("[RareEventManager][StartPirateProper] There is no pirate data!");

    // The upper end of a whole-number range is left out, hence the + 1: a band of 1 to 4 draws
    // from 1, 2, 3 and 4.
    m_NumSpawned = Random::Range(band->m_MinimumSpawnCount, band->m_MaximumSpawnCount + 1);
    m_NumDestroyed = 0;
    Halyard_AnalyticsInterface::RareSpawnEventStarted(m_NumSpawned);
    ShowMessage(Strings::Format(Global_Localisation::GetText("POPUP_ERRORMSG_PIRATESAPPEARED"), m_NumSpawned));

    const ObjectTemplate model = TemplateDataManager::Instance()->GetTroopTemplate(kPirateName);
    // Drawn once for the whole raid, so that the ships arrive as a group with small offsets of
    // their own.
    const Vec3 centre = GetPirateSpawnCenter();
    for (int i = 0; i < m_NumSpawned; ++i) {
        const Vec3 position = centre + GetRandomPirateSpawnOffset();
        // The ship's template leaves this field alone; its strength comes from the band.
        if (SceneObject* ship = TroopDataManager::Instance()->SpawnPirateEventTroop(model, position))
            ship->Get<RareSpawnScript>()->m_TapsRequired = band->m_TapsToKill;
    }

    if (m_PirateTimer)
        m_PirateTimer->TurnOnUI();
    ForceProgressBarOut(true);
    m_EventTimeLeft = m_EventLifetime;
    SoundInterface::Forward(&SoundMusicManager::PlayRareEventStart);
}

Vec3 RareEventManager::GetPirateSpawnCenter() const {
    // Just the centre is pushed out of the repulsors. The offsets of the single ships are added
    // afterwards and are not checked again.
    return AIManager::PushedOutOfAirRepulsors(DrawPointAround(m_PirateSpawnRadiusMin, m_PirateSpawnRadiusMax,
                                                              m_PirateSpawnHeightMin, m_PirateSpawnHeightMax));
}

Vec3 RareEventManager::GetRandomPirateSpawnOffset() const {
    return DrawPointAround(m_PirateIndividualSpawnOffsetMin, m_PirateIndividualSpawnOffsetMax,
                           m_PirateIndividualHeightOffsetMin, m_PirateIndividualHeightOffsetMax);
}

void RareEventManager::UpdateFight() {
    // Tested before the subtraction, so the escape comes one frame after the time runs out. With
    // 0.01 left and a frame of 0.02, the timer is first shown -0.01 and has to cope with it.
    if (m_EventTimeLeft <= 0.0f) {
        ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_PIRATESESCAPED"));
        SoundInterface::Forward(&SoundMusicManager::PlayRareSpawnZoom);
        return LetPiratesEscape();
    }
    m_EventTimeLeft -= Time::Delta();
    if (m_PirateTimer)
        m_PirateTimer->UpdateProgress(m_EventTimeLeft / m_EventLifetime, m_EventTimeLeft);
}

void RareEventManager::HandleRareSpawnDestroyed() {
    // Ships that go down after the fight is over no longer count.
    if (m_RareEventState != RARE_EVENT_STARTED)
        return;
    GlobalEvents::SendAchievementProgressEvent("PIRATE_SHOTDOWN", 1);
    // In a raid of three, the first two ships report an end without victory and 0 seconds, and the
    // third goes on to report the victory. Its seconds are rounded up, so 12.3 becomes 13.
    if (++m_NumDestroyed < m_NumSpawned)
        return Halyard_AnalyticsInterface::RareSpawnEventEnded(m_NumSpawned, false, 0);
    ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_PIRATESDEFEATED"));
    m_RareEventState = RARE_EVENT_COLLECTREWARD;
    Halyard_AnalyticsInterface::RareSpawnEventEnded(m_NumSpawned, true, int(std::ceil(m_EventTimeLeft)));
    SoundInterface::Forward(&SoundMusicManager::FadeOutRareEvent);
}

// Each ship has paid its share already; the popup only names the sum.
void RareEventManager::HandleRareSpawnDestroyedFX() {
    // The effects of earlier ships complete while the fight is still on and stop here. The first
    // one to complete after the victory moves the state on, so any later one stops here as well
    // and the popup appears once.
    if (m_RareEventState != RARE_EVENT_COLLECTREWARD)
        return;
    m_RareEventState = RARE_EVENT_ENDED;
    RestoreHud();
    // Three ships give three times the usual multiplier.
    const PlinkNumber loot = RareSpawnScript::Loot(m_NumSpawned * RareSpawnScript::kUsualRewardMultiplier);
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->CreateRareSpawnPopup(loot.GetBigNumberFormat());
    SoundInterface::Forward(&SoundMusicManager::PlayUIFacilityLevelUp);

    // From the first victory on, ChooseDialogue no longer picks the first-time dialogue.
    PlayerPreference::SetPirateRareSpawnEncountersCompleted(PlayerPreference::GetPirateRareSpawnEncountersCompleted() +
                                                            1);
    GlobalEvents::SendAchievementProgressEvent("PIRATE_EVENTCLEAR", 1);
    if (StoryEventsManager::HasInstance()) {
        StoryEventsManager::Instance()->TriggerQuest0Prompt();
        StoryEventsManager::Instance()->TriggerQuest2Prompt();
    }
}

void RareEventManager::HandlePrestigeCutsceneEnd() {
    // Whatever state the cutscene interrupted, the next raid gets a full new wait, and clearing
    // the flag lets IsIslandIdle succeed again.
    ResetTimer();
    m_PrestigeCutsceneActive = false;
}

void RareEventManager::LetPiratesEscape() {
    // The raid music starts with the dialogue or banner, so it has to be faded from there on.
    // After a victory HandleRareSpawnDestroyed has already asked for that.
    if (m_RareEventState == RARE_EVENT_WAITINGFORBANNER || m_RareEventState == RARE_EVENT_STARTED)
        SoundInterface::Forward(&SoundMusicManager::FadeOutRareEvent);
    // Set before the event goes out, so that a ship reported destroyed in response is not counted
    // as shot down.
    m_RareEventState = RARE_EVENT_ENDED;
    GlobalEvents::SendRareSpawnEscapedEvent();
    RestoreHud();
}

void RareEventManager::RestoreHud() {
    // This runs on every frame of the ended state, so each of these calls must bear being
    // repeated.
    if (m_PirateTimer)
        m_PirateTimer->TurnOffUI();
    ForceProgressBarOut(false);
    GlobalEvents::SendUpdateProgressBarVisibility(true);
}

} // namespace plink
