/*
 * Runs the driver's commands that crowd the island with troops and that bring on, hold back or
 * fight raids. Raids keeps its choice in m_RaidsHeldBack and hands it to the raid manager if there
 * is one. FightPirates needs a loaded island, since it takes the manager without asking whether it
 * exists.
 */
#include "app/driver/Driver.h"

#include "app/driver/Shown.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/models/ItemModels.h"
#include "world/raids/RareEventManager.h"

namespace plink {

void Driver::FillTroops(const Command& command) {
    // Long steps through the list, so that every way of moving comes up.
    constexpr std::size_t kStride = 37;
    const std::vector<ItemModel>& kinds = ItemModels::Troops();
    AwaitIsland();
    UserAccountManager& account = *UserAccountManager::Instance();
    for (int i = 0; i < command.Number(0); ++i) {
        // The stride passes through the whole list before repeating if its length is no multiple
        // of 37: ten kinds come up as 0, 7, 4, 1 and so on.
        const std::string& id = kinds[i * kStride % kinds.size()].id;
        const int index = account.m_UserData.GetNumberOfTroopsOwned();
        account.AddPlacedTroop(std::make_shared<TroopCreatedData>(TroopCreatedData{true, id, index}));
        account.AddOwnedTroop(id);
    }
    RestartToIsland();
}

void Driver::Raids(const Command& command) {
    const std::string& when = command.Text(0);
    if (when != "on" && when != "off" && when != "now")
        throw CommandFailure("raids are on, off or now");
    // "now" also lifts an earlier "off", and the choice is kept even if the command then fails for
    // want of an island.
    m_RaidsHeldBack = when == "off";
    const bool isLoaded = m_Started && RareEventManager::HasInstance();
    if (isLoaded) {
        RareEventManager::Instance()->SetEnabled(!m_RaidsHeldBack);
        RunFrames(1);
    }
    if (when != "now")
        return;
    if (!isLoaded)
        throw CommandFailure("the island is not loaded");
    RareEventManager::Instance()->ResetTimer();
    RareEventManager::Instance()->m_RandomSpawnTime = 0.0f;
    RunFrames(1);
}

// Each main scene brings a new manager.
void Driver::HoldBackRaids() {
    if (RareEventManager::HasInstance())
        RareEventManager::Instance()->SetEnabled(false);
}

void Driver::FightPirates(const Command&) {
    // With the two frames of a touch, five taps a second.
    constexpr int kFramesBetweenTaps = 4;
    const RareEventManager& raids = *RareEventManager::Instance();
    const auto isFighting = [&raids] { return raids.GetRareEventState() == RareEventState::RARE_EVENT_STARTED; };
    const Command::Word ship{std::string(RareEventManager::kPirateName)};
    RunUntil(isFighting, "the pirates");
    // While no point on the ship can be touched, the tap is skipped and the frames still run.
    while (isFighting()) {
        if (const auto point = Shown::FindTouchPoint(ship))
            Touch(*point);
        RunFrames(kFramesBetweenTaps);
    }
}

} // namespace plink
