#pragma once

#include "engine/scene/Callback.h"

namespace plink {

// One event of GlobalEvents. The object is only a name: its handlers are kept by the running engine, so they outlive
// every scene but not the run. Handlers are added, removed and called as in Event.
template <class... Args>
class GlobalEvent {
public:
    constexpr GlobalEvent() = default;
    GlobalEvent(const GlobalEvent&) = delete;

    template <class Target, class Function>
    void Add(Target* target, Function function) const {
        Handlers().Add(target, std::move(function));
    }
    template <class Target, class Method>
    void Remove(Target* target, Method method) const {
        Handlers().Remove(target, method);
    }
    void Add(Callback<Args...> callback) const { Handlers().Add(std::move(callback)); }
    // The way to take a lambda out again.
    void RemoveAll(const Object* target) const { Handlers().RemoveAll(target); }
    std::size_t HandlerCount() const { return Handlers().HandlerCount(); }

private:
    friend class GlobalEvents;

    // Both are compiled once for each signature, in GlobalEvents.cpp.
    Event<Args...>& Handlers() const;
    void Raise(Args... args) const;
};

} // namespace plink
