/*
 * Stores the handlers behind the events, which are empty constants themselves. Each raise or
 * change of handlers finds its list by the event's address, and the list is made on first use.
 */
#include "foundation/GlobalEvents.h"

#include "engine/core/Local.h"

#include <unordered_map>

namespace plink {
namespace {

// The handlers of every event that has been used in this run, by the event's address.
struct HandlerLists {
    std::unordered_map<const void*, std::shared_ptr<HandlerList>> byEvent;
};

} // namespace

template <class... Args>
Event<Args...>& GlobalEvent<Args...>::Handlers() const {
    std::shared_ptr<HandlerList>& list = Local<HandlerLists>().byEvent[this];
    if (!list)
        list = std::make_shared<Event<Args...>>();
    // The cast holds because the list at this address was made by the same instantiation, with the
    // same Args.
    return static_cast<Event<Args...>&>(*list);
}

template <class... Args>
void GlobalEvent<Args...>::Raise(Args... args) const {
    Handlers().Raise(args...);
}

std::size_t GlobalEvents::AbandonedHandlerCount() {
    const Object nobody;
    std::size_t count = 0;
    for (const auto& [event, list] : Local<HandlerLists>().byEvent) {
        // Any removal sweeps such handlers out.
        HandlerList swept = *list;
        // This acts on a copy, so counting leaves the real lists as they are.
        swept.RemoveAll(&nobody);
        count += list->HandlerCount() - swept.HandlerCount();
    }
    return count;
}

// The definitions above are visible in this file alone, so a signature without a line here fails
// to link where it is used.
template class GlobalEvent<>;
template class GlobalEvent<int>;
template class GlobalEvent<int, int, int>;
template class GlobalEvent<bool>;
template class GlobalEvent<float>;
template class GlobalEvent<const std::string&>;
template class GlobalEvent<Vec3>;
template class GlobalEvent<SceneObject&>;
template class GlobalEvent<TileDataRuntime&>;
template class GlobalEvent<UserData&>;
template class GlobalEvent<BoostController&>;
template class GlobalEvent<const CalendarData&, const std::string&>;
template class GlobalEvent<const std::string&, int>;
template class GlobalEvent<const std::string&, const PlinkNumber&>;
template class GlobalEvent<int, int>;
template class GlobalEvent<const std::string&, const Picture&>;

} // namespace plink
