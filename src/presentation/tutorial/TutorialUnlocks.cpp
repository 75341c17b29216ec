/*
 * Lists the buildings and troops that the tutorial releases, and announces such a list through the
 * unlock queue and a message. The list for the end is worked out from the player's building counts
 * at the time of the call.
 */
#include "presentation/tutorial/TutorialUnlocks.h"

#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/unlocks/UnlockFeedbackManager.h"
#include "hud/widgets/UI_Button.h"

namespace plink::TutorialUnlocks {

using enum DisplayItemType;

namespace {

constexpr const char* kFirstHut = "BUILD_TIKO_BARRACKS_ALL_01_1STAR";

} // namespace

std::vector<Item> FirstHuts() {
    return {{BUILDING, kFirstHut}, {BUILDING, std::string(kFirstHut) + "_RED"}};
}

// With only the _RED hut built this gives 3 + 1 + 3 = 7 items; with both huts 3 + 2 + 6 = 11, and
// with none just the 3 VARN barracks.
std::vector<Item> AtTheEnd(const UserData& player) {
    std::vector<std::string> builtColours;
    // Typed as std::string, since two plain literals could not be joined with +.
    for (const std::string colour : {"", "_RED"})
        if (player.GetSpecificBuildingOwnedCount(kFirstHut + colour) > 0)
            builtColours.push_back(colour);

    std::vector<Item> items;
    for (const std::string colour : {"", "_RED", "_VIOLET"})
        items.push_back({BUILDING, "BUILD_VARN_BARRACKS_ALL_01_1STAR" + colour});
    for (const std::string& colour : builtColours)
        items.push_back({BUILDING, "BUILD_TIKO_BARRACKS_ALL_01_2STAR" + colour});
    for (const std::string& colour : builtColours)
        for (const char* troop : {"TROOP_TIKO_02_1STAR", "TROOP_TIKO_03_1STAR", "TROOP_TIKO_04_1STAR"})
            items.push_back({TROOP, troop + colour});
    return items;
}

void Announce(const std::vector<Item>& items) {
    UnlockFeedbackManager& feedback = *UnlockFeedbackManager::Instance();
    SceneObject& arrow = UI_BottomSlidingPanel::Instance()->m_SlidingButton->Owner();
    // Whatever is not a troop goes to the buildings tab.
    for (const auto& [type, name] : items)
        feedback.AddToFeedbackQueue(name, type == TROOP ? feedback.m_TroopsTabButton : feedback.m_BuildingTabButton,
                                    arrow, type);
    const int count = int(items.size());
    feedback.SetQueuedItems(count);
    PlayerUIManager::Instance()->AddErrorMessage(hud::Localised("FEEDBACK_UNLOCK_NEW_ITEMS", count), false);
}

} // namespace plink::TutorialUnlocks
