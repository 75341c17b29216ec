/*
 * Two clocks lead to a bubble here: one wave timer for troops, and the slots of the registered
 * building spawners, which OnFrame advances by hand. Both routes meet in SpawnAt, which hangs the
 * bubble on its anchor and gives it a random lifetime. A troop that is picked leaves the available
 * list, and comes back through ReAddTroop when its bubble ends, so the two calls must stay paired.
 * The list of active bubbles serves to hide and show them when the camera mode changes.
 */
#include "presentation/speech/SpeechBubbleManager.h"

#include "economy/shops/RealSeasonalShopDataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/speech/SpeechBubbleSpawner.h"
#include "presentation/speech/UI_SpeechBubble.h"
#include "world/raids/RareEventManager.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {

namespace {

bool IsRaidUnderWay() {
    return RareEventManager::HasInstance() && RareEventManager::Instance()->IsEventInProgress();
}

} // namespace

void SpeechBubbleManager::OnStart() {
    // The player may have been loaded earlier in this scene's start.
    CheckPremiumSeasonTroopActive();
    GlobalEvents::OnCameraModeChanged.Add(this, &SpeechBubbleManager::HandleCameraModeChanged);
    GlobalEvents::OnPlayerDataLoaded.Add(this, &SpeechBubbleManager::HandlePlayerDataLoaded);
    GlobalEvents::OnGetTroopAsReward.Add(this, &SpeechBubbleManager::CheckPremiumSeasonTroopActive);
}

void SpeechBubbleManager::OnDestroy() {
    GlobalEvents::OnCameraModeChanged.Remove(this, &SpeechBubbleManager::HandleCameraModeChanged);
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &SpeechBubbleManager::HandlePlayerDataLoaded);
    GlobalEvents::OnGetTroopAsReward.Remove(this, &SpeechBubbleManager::CheckPremiumSeasonTroopActive);
}

void SpeechBubbleManager::OnFrame() {
    // A glide that ends in the normal mode does not say so.
    if (m_PauseSpawning)
        HandleCameraModeChanged();
    // Neither clock moves during a pause or a raid, so waits resume where they stopped instead of
    // all falling due at once.
    if (m_PauseSpawning || IsRaidUnderWay())
        return;
    // SetSpawnTime does more than store the time: it spawns the slot's bubble when the wait is
    // over.
    for (const auto& spawner : m_SpeechBubbleSpawnerList)
        for (int slot = 0; slot < spawner->GetSize(); ++slot)
            spawner->SetSpawnTime(spawner->GetSpawnTime(slot) + Time::Delta(), slot);

    m_SpawningTimer += Time::Delta();
    // With no troop available the timer is left to run on, so a wave that is overdue starts in the
    // first frame that finds a troop.
    if (m_SpawningTimer <= m_SpawningDelay || m_SpeechAvailableTroops.empty())
        return;
    // The upper bound is exclusive, as the indexing in GetRandomTroopTransform also needs: an
    // m_SpawnAmount of 2 gives one or two tries. A try that finds no troop makes no bubble.
    for (int left = Random::Range(1, m_SpawnAmount + 1); left > 0; --left)
        SpawnSpeechBubble();
    m_SpawningDelay = Random::Range(m_MinSpawnDelay, m_MaxSpawnDelay);
    m_SpawningTimer = 0.0f;
}

void SpeechBubbleManager::AddTroop(SceneObject& troop) {
    m_SpeechAvailableTroops.emplace_back(troop);
}

void SpeechBubbleManager::ReAddTroop(SceneObject* troop) {
    if (troop)
        AddTroop(*troop);
}

SceneObject* SpeechBubbleManager::GetRandomTroopTransform() {
    if (m_SpeechAvailableTroops.empty())
        return nullptr;
    // Swapping the pick with the last entry lets it be popped without shifting the others. The
    // list's order carries no meaning.
    std::swap(m_SpeechAvailableTroops[Random::Range(0, int(m_SpeechAvailableTroops.size()))],
              m_SpeechAvailableTroops.back());
    // A handle whose troop has gone gives null, and its entry is still popped, so stale entries
    // clear themselves out.
    SceneObject* troop = m_SpeechAvailableTroops.back().Get();
    m_SpeechAvailableTroops.pop_back();
    return troop;
}

void SpeechBubbleManager::AddSpeechBubble(UI_SpeechBubble& bubble) {
    m_ActiveSpeechBubbles.emplace_back(bubble);
}

void SpeechBubbleManager::AddSpeechBubbleSpawner(SpeechBubbleSpawner& spawner) {
    m_SpeechBubbleSpawnerList.emplace_back(spawner);
}

void SpeechBubbleManager::SpawnSpeechBubble() {
    if (SceneObject* troop = GetRandomTroopTransform())
        SpawnAt(*troop, troop->Position() + kUp * troop->Get<Troop_DataScript>()->m_SpeechBubbleOffset, true);
}

void SpeechBubbleManager::SpawnSpeechBubble(SceneObject& parent, Vec3 offset) {
    SpawnAt(parent, parent.ToWorldPoint(offset), false);
}

void SpeechBubbleManager::SpawnAt(SceneObject& anchor, Vec3 position, bool isTroop) {
    SceneObject& bubble = *SpawnEffect(m_SpeechBubbleTemplate, position);
    bubble.SetParent(&anchor, true);
    bubble.Get<UI_SpeechBubble>()->Initialize(anchor, Random::Range(m_MinFadingDelay, m_MaxFadingDelay), isTroop);
}

void SpeechBubbleManager::HandleCameraModeChanged() {
    const bool pause = PlinkCameraManager::Instance()->m_CameraMode != PlinkCameraManager::CameraMode::STATIC;
    // The exchange stores the new state and yields the old one, so bubbles are switched only on a
    // real change. OnFrame relies on this, as it asks again in each paused frame.
    if (std::exchange(m_PauseSpawning, pause) != pause)
        for (const auto& bubble : m_ActiveSpeechBubbles)
            bubble->Owner().SetActive(!pause);
}

void SpeechBubbleManager::CheckPremiumSeasonTroopActive() {
    const CurrentSeason season = Global_GameSettings::Instance()->m_CurrentSeason;
    // Once found, the troop is not looked for again. Until then each event that leads here repeats
    // the search, so a check made too early does no harm.
    if (m_PremiumSeasonTroopActive || season == CurrentSeason::DEFAULT || !UserAccountManager::HasInstance() ||
        !UserAccountManager::Instance()->IsUserDataReady())
        return;
    const std::string troop = RealSeasonalShopDataManager::Instance()->GetPremiumTroopTechName(season);
    m_PremiumSeasonTroopActive = UserAccountManager::Instance()->m_UserData.GetSpecificTroopOwnedCount(troop) > 0;
}

} // namespace plink
