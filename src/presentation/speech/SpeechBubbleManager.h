#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"

namespace plink {

class SpeechBubbleSpawner;
class UI_SpeechBubble;
class UserData;

// Puts speech bubbles, which pay a bonus when tapped, over troops in waves and over buildings by their own timers. It
// rests during a raid, and outside the camera's normal mode, where it also hides the bubbles.
class SpeechBubbleManager : public Singleton<SpeechBubbleManager> {
public:
    // A troop is available from its creation, except while it carries a bubble.
    void AddTroop(SceneObject& troop);
    void RemoveTroop(const SceneObject& troop) { std::erase(m_SpeechAvailableTroops, &troop); }
    void ReAddTroop(SceneObject* troop);
    // Takes it off the available ones. Null when there is none, or it has gone.
    SceneObject* GetRandomTroopTransform();

    void AddSpeechBubble(UI_SpeechBubble& bubble);
    void RemoveSpeedBubble(const UI_SpeechBubble& bubble) { std::erase(m_ActiveSpeechBubbles, &bubble); }
    void AddSpeechBubbleSpawner(SpeechBubbleSpawner& spawner);
    void RemoveSpeechBubbleSpawner(const SpeechBubbleSpawner& spawner) {
        std::erase(m_SpeechBubbleSpawnerList, &spawner);
    }

    // Over a random troop.
    void SpawnSpeechBubble();
    void SpawnSpeechBubble(SceneObject& parent, Vec3 offset);

    // The seasonal currency that a bubble pays: double for the owner of the season's premium troop.
    int GetCandyCaneAmount() const { return m_BaseCandyCaneAmount * (m_PremiumSeasonTroopActive ? 2 : 1); }
    void CheckPremiumSeasonTroopActive();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    ObjectTemplate m_SpeechBubbleTemplate;
    // Seconds between two waves, and of a bubble's life.
    float m_MinSpawnDelay = 5.0f;
    float m_MaxSpawnDelay = 10.0f;
    float m_MinFadingDelay = 5.0f;
    float m_MaxFadingDelay = 10.0f;
    // The most bubbles in a wave.
    int m_SpawnAmount = 2;
    // Outside a season a bubble is worth this many taps.
    float m_TapMultiplierAmount = 5.0f;
    int m_BaseCandyCaneAmount = 1;

private:
    void HandleCameraModeChanged();
    void HandlePlayerDataLoaded(UserData&) { CheckPremiumSeasonTroopActive(); }
    void SpawnAt(SceneObject& anchor, Vec3 position, bool isTroop);

    std::vector<Handle<UI_SpeechBubble>> m_ActiveSpeechBubbles;
    std::vector<Handle<SceneObject>> m_SpeechAvailableTroops;
    std::vector<Handle<SpeechBubbleSpawner>> m_SpeechBubbleSpawnerList;
    float m_SpawningDelay = 1.0f;
    float m_SpawningTimer = 0.0f;
    bool m_PauseSpawning = false;
    bool m_PremiumSeasonTroopActive = false;
};

} // namespace plink
