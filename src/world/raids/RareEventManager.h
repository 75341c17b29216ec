#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"
#include "world/raids/PirateDataScript.h"
#include "world/raids/RareEventState.h"

namespace plink {

class RareSpawnScript;
class UI_PirateTimer;

// Runs the pirate raids. Time is cut into windows, and at a random moment of each, once the island is idle, a dialogue
// or the banner announces a raid. The ships then have to be brought down before the countdown ends.
class RareEventManager : public Singleton<RareEventManager> {
public:
    static constexpr std::string_view kPirateName = "PLK_TROOP_RARE_SPAWN";
    static constexpr std::string_view kBannerPath = "Prefab/UI/UI_RARESPAWN_BANNER";

    RareEventState GetRareEventState() const { return m_RareEventState; }
    // From the announcement until the win or the escape.
    bool IsEventInProgress() const;
    // A random point around the island for a raid to arrive at.
    Vec3 GetPirateSpawnCenter() const;
    // Begins a new window.
    void ResetTimer();
    void SetDialogueHappening(bool happening) { m_DialogueHappening = happening; }

    // The ships that are afloat, in the order of their arrival. Each adds and removes itself.
    std::vector<Handle<RareSpawnScript>> m_PiratesList;
    // Seconds into the window, and the moment of its raid.
    float m_TimeElapsed = 0.0f;
    float m_RandomSpawnTime = 0.0f;

    // --- Set by the scene

    // The earliest moment of a raid, and the latest, which is also the window's length.
    float m_SpawnWindowMinInterval = 1.0f, m_SpawnWindowMaxInterval = 300.0f;
    // Where the middle of the fleet may be, and how far each ship from it.
    float m_PirateSpawnHeightMin = 1.0f, m_PirateSpawnHeightMax = 4.0f;
    float m_PirateSpawnRadiusMin = 15.0f, m_PirateSpawnRadiusMax = 20.0f;
    float m_PirateIndividualSpawnOffsetMin = 1.5f, m_PirateIndividualSpawnOffsetMax = 3.0f;
    float m_PirateIndividualHeightOffsetMin = -1.5f, m_PirateIndividualHeightOffsetMax = 1.5f;
    // The first that suits is used.
    std::vector<PirateDataScript> m_PirateData;
    float m_EventLifetime = 60.0f;
    float m_RepeatDialogueChance = 0.05f;
    RareEventType m_RareEventType = RareEventType::RARE_SHIP;
    Handle<UI_PirateTimer> m_PirateTimer;

private:
    void Initialise() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { StoreElapsedTime(); }
    void OnDestroy() override;

    // Calls visit(event, handler) for each event that the manager follows.
    template <class Visitor>
    void ForEachSubscription(Visitor visit);

    void HandleRareSpawnDestroyed();
    void HandleRareSpawnDestroyedFX();
    void HandleRareEventStart(int whichEvent);
    void HandleRareSpawnTutorialComplete(int dialogueType);
    void HandlePrestigeCutsceneStart() { m_PrestigeCutsceneActive = true; }
    void HandlePrestigeCutsceneEnd();
    void HandlePrestigeEvent() { LetPiratesEscape(); }
    void HandleUpdateForced() { m_ForcedUpdateInProgress = true; }

    void StoreElapsedTime() const;
    bool IsIslandIdle() const;
    void StartRareEvent();
    void StartPirateProper();
    Vec3 GetRandomPirateSpawnOffset() const;
    void UpdateFight();
    void LetPiratesEscape();
    void RestoreHud();

    RareEventState m_RareEventState = RareEventState::RARE_EVENT_WAITINGTOSTART;
    int m_NumSpawned = 0;
    int m_NumDestroyed = 0;
    float m_EventTimeLeft = 60.0f;
    // The seconds that the last frame added to the window's clock.
    float m_LastFrameSeconds = 0.0f;
    bool m_DialogueHappening = false;
    bool m_PrestigeCutsceneActive = false;
    // Raids are frozen for good.
    bool m_ForcedUpdateInProgress = false;
};

} // namespace plink
