/*
 * Gives the tests of the main screen a game past the tutorial, short ways to its managers, and a
 * journal in which callbacks leave their entries in the order they ran.
 */
#pragma once

#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/account/UserAccountManager.h"
#include "support/GameTest.h"

namespace plink {

// Notes what happens, in order.
struct Journal : Object {
    // The callback keeps its own copy of the entry but points back to this journal.
    Callback<> Note(std::string entry) {
        return {this, [this, entry] { entries.push_back(entry); }};
    }
    // Empties the journal too, so each call returns just what was noted since the last.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

    std::vector<std::string> entries;
};

// The main screen of a player who is past the tutorial.
class HudTest : public GameTest {
protected:
    void SetUp() override { Play("skip-tutorial"); }

    // These dereference the instance unchecked and need the main screen to exist.
    static PlayerUIManager& Hud() { return *PlayerUIManager::Instance(); }
    static UI_Panel& Panels() { return *UI_Panel::Instance(); }
    static UI_BottomSlidingPanel& Menu() { return *UI_BottomSlidingPanel::Instance(); }
    static UserData& Player() { return UserAccountManager::Instance()->m_UserData; }

    Journal m_Journal;
};

} // namespace plink
