#pragma once

#include "foundation/Singleton.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace plink {

// What the game opens by itself (the greeting popups, a calendar, a story dialogue, a reward, the welcome back) waits
// here until the player is back on the island: no panel, menu or dialogue up, no camera mode or troop in view, no
// text being typed, no raid or cutscene running. Then each comes in the order in which it was asked for, the next only
// once the one before has been closed. What the player opens, and the tutorial's own steps, do not come through here.
//
//     PopupQueue::Show("calendar", &PlayerUIManager::ShowCalendarRewards);
//     PopupQueue::Show("raid reward", &PlayerUIManager::ShowRareSpawnPopup, loot);
//
// What waits is a plain function, or a manager's method, with copies of the values that it opens with: nothing that
// ties it to an object of the scene. A manager's method runs on the instance there is when it opens, and opens nothing
// without one. So what waits outlives a reload of the game for the same player (a new language, a long absence) and
// comes in the next scene, before what that scene's start asks for. Its texts are put into words as it opens, in the
// language of that moment. The one that the queue opened last is carried too, at the front, while the player has not
// closed it: no panel or dialogue has been down since it opened. It opens again from its start, so an opener must pay
// nothing that its popup only tells of. A reload into another account drops it all, since all of it told of the account
// that was left.
//
// Without a queue, as in a scene without a HUD, it opens at once.
class PopupQueue : public Singleton<PopupQueue> {
public:
    // Opens it now if the island is free and nothing waits before it; else it waits. Asking again for a key that waits
    // keeps its place and takes the newer opener.
    template <class... Params, class... Values>
    static void Show(std::string_view key, void (*open)(Params...), Values&&... values) {
        static_assert(sizeof...(Params) == sizeof...(Values));
        static_assert((IsValue<Params> && ...), "what waits keeps values, not pointers into the scene");
        Enqueue(key, [open, ... kept = std::decay_t<Params>(std::forward<Values>(values))] { open(kept...); });
    }
    template <class Manager, class... Params, class... Values>
    static void Show(std::string_view key, void (Manager::*open)(Params...), Values&&... values) {
        static_assert(sizeof...(Params) == sizeof...(Values));
        static_assert((IsValue<Params> && ...), "what waits keeps values, not pointers into the scene");
        Enqueue(key, [open, ... kept = std::decay_t<Params>(std::forward<Values>(values))] {
            if (Manager::HasInstance())
                (Manager::Instance()->*open)(kept...);
        });
    }

    // The player is on the island with nothing of their own open.
    static bool IsIslandFree();
    // Free, and nothing waits to open: when the game may begin something of its own, such as a raid.
    static bool MayInterrupt();
    // Whether one of that key waits, in the queue there is.
    static bool IsAnyWaiting(std::string_view key);

    // Told as a reload begins. What waits then, what is still open of what it opened, and what is asked for until the
    // scene goes, is carried over to the next scene when the player stays the same, and dropped when the game reloads
    // into another account, even if a reload for the same player was asked for first.
    static void HandleReload(bool samePlayer);

    bool IsWaiting(std::string_view key) const;
    bool IsEmpty() const { return m_Waiting.empty(); }
    // The key of what the queue opened and the player has not closed yet, or nothing.
    std::optional<std::string> ShowingKey() const;

private:
    struct Waiting {
        std::string key;
        std::function<void()> open;
    };
    // What a reload carries from one scene's queue to the next.
    struct CarriedOver {
        std::deque<Waiting> waiting;
    };
    enum class AtReload { Nothing, Carry, Drop };

    template <class Param>
    static constexpr bool IsValue =
        !std::is_pointer_v<std::decay_t<Param>> && !std::is_member_pointer_v<std::decay_t<Param>>;

    static void Enqueue(std::string_view key, std::function<void()> open);

    void Initialise() override;
    void OnDestroy() override;
    void OnFrame() override;
    void HandleCutsceneStart() { m_CutsceneRunning = true; }
    void HandleCutsceneEnd() { m_CutsceneRunning = false; }
    // Opens those that wait, for as long as the island stays free.
    void ShowWaiting();
    // Forgets what was opened once the player has closed it.
    void ForgetShownIfClosed();

    std::deque<Waiting> m_Waiting;
    // What was opened last, kept with its opener until it is closed, so that a reload can open it again.
    std::optional<Waiting> m_Showing;
    AtReload m_AtReload = AtReload::Nothing;
    bool m_CutsceneRunning = false;
};

} // namespace plink
