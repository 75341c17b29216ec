#pragma once

#include "engine/scene/Callback.h"
#include "foundation/Singleton.h"

#include <deque>
#include <string>
#include <string_view>

namespace plink {

// What the game opens by itself (the greeting popups, a calendar, a story dialogue, a reward, the welcome back) waits
// here until the player is back on the island: no panel, menu or dialogue up, no camera mode or troop in view, no
// text being typed, no raid or cutscene running. Then each comes in the order in which it was asked for, the next only
// once the one before has been closed. What the player opens, and the tutorial's own steps, do not come through here.
//
//     PopupQueue::Show("calendar", {this, &PlayerUIManager::OpenCalendarNow});
//
// Without a queue, as in a scene without a HUD, it opens at once.
class PopupQueue : public Singleton<PopupQueue> {
public:
    // Opens it now if the island is free and nothing waits before it; else it waits. Asking again for a key that waits
    // keeps its place and takes the newer opener.
    static void Show(std::string_view key, Callback<> open);
    // The player is on the island with nothing of their own open.
    static bool IsIslandFree();
    // Free, and nothing waits to open: when the game may begin something of its own, such as a raid.
    static bool MayInterrupt();

    bool IsWaiting(std::string_view key) const;
    bool IsEmpty() const { return m_Waiting.empty(); }

private:
    struct Waiting {
        std::string key;
        Callback<> open;
    };

    void Initialise() override;
    void OnDestroy() override;
    void OnFrame() override;
    void HandleCutsceneStart() { m_CutsceneRunning = true; }
    void HandleCutsceneEnd() { m_CutsceneRunning = false; }
    // Opens those that wait, for as long as the island stays free.
    void ShowWaiting();

    std::deque<Waiting> m_Waiting;
    bool m_CutsceneRunning = false;
};

} // namespace plink
