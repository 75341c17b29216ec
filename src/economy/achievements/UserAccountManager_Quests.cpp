/*
 * Keeps the player's active quest slots filled and remembers which of them got a new quest. Free
 * slots are drawn at random from the inactive quests completed least often, so the whole table
 * comes round before a quest gets ahead. The result goes to the preferences and the quest save
 * only if something changed.
 */
#include "player_data/account/UserAccountManager.h"

#include "economy/Neighbours.h"
#include "economy/achievements/AchievementsDataManager.h"
#include "engine/core/Random.h"
#include "foundation/Logging.h"

#include <limits>

namespace plink {

using namespace economy;

namespace {

// Of the quests that are not active, those completed least often.
std::vector<std::string> QuestCandidates(UserData& player) {
    std::vector<std::string> candidates;
    int fewest = std::numeric_limits<int>::max();
    for (const auto& [id, quest] : AchievementsDataManager::Instance()->GetQuests()) {
        const int completions = player.GetQuestSaveData(id).m_QuestTimesCompleted;
        if (completions > fewest || std::ranges::count(player.m_CurrentActiveQuests, id) > 0)
            continue;
        // The exchange stores the new lowest count and returns the old one, so a lower count
        // throws out what was gathered before. Counts of 2, 1, 1 and 3 leave the second and third
        // quest.
        if (std::exchange(fewest, completions) > completions)
            candidates.clear();
        candidates.push_back(id);
    }
    return candidates;
}

} // namespace

void UserAccountManager::PopulateQuests(UserData& myData) {
    std::vector<std::string>& active = myData.m_CurrentActiveQuests;
    // Removing empty ids moves the later quests up, so new ones join at the end.
    bool changed = std::erase(active, "") > 0;
    m_QuestsChanged.fill(false);

    while (std::ssize(active) < kActiveQuestSlots) {
        // Gathered anew for each slot, because the quest just added is now active and must not be
        // drawn twice.
        const std::vector<std::string> candidates = QuestCandidates(myData);
        if (candidates.empty()) {
            Logging::LogError("[UserAccountManager] [PopulateQuests] WTF");
            // With no candidate left the list cannot grow, and the loop would never end.
            break;
        }
        // The size before the push is the index of the new slot, so this line has to come first.
        m_QuestsChanged[active.size()] = true;
        active.push_back(candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
        changed = true;
    }
    if (!changed)
        return;
    // All slots are written, since quests may have moved up; a slot left unfilled gets an empty
    // id.
    for (int slot = 0; slot < kActiveQuestSlots; ++slot)
        Preferences().SetCurrentActiveQuestIndex(slot, slot < std::ssize(active) ? active[slot] : "");
    SaveNow(SaveFileType::QUEST);
}

bool UserAccountManager::HasQuestChanged(int index) const {
    return index >= 0 && index < kActiveQuestSlots && m_QuestsChanged[index];
}

void UserAccountManager::SetQuestChanged(int index, bool value) {
    if (index >= 0 && index < kActiveQuestSlots)
        m_QuestsChanged[index] = value;
}

} // namespace plink
