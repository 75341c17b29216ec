#pragma once

#include "engine/scene/Handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace plink {

// Says whose a callback is: its target, whether that still lives, and which of its methods is called.
class CallbackIdentity {
public:
    CallbackIdentity() = default;
    explicit CallbackIdentity(const Object& target) : m_Alive(target.AliveFlag()) {}
    template <class Method>
    CallbackIdentity(const Object& target, Method method) : m_Alive(target.AliveFlag()), m_IsMethod(true) {
        static_assert(sizeof method == sizeof m_Method);
        std::memcpy(m_Method.data(), &method, sizeof method);
    }

    bool IsAlive() const { return !m_Alive || *m_Alive; }
    bool HasTarget(const Object& target) const { return m_Alive == target.AliveFlag(); }
    // A lambda equals nothing.
    bool IsSameMethod(const CallbackIdentity& other) const {
        return m_IsMethod && other.m_IsMethod && m_Alive == other.m_Alive && m_Method == other.m_Method;
    }

private:
    std::shared_ptr<bool> m_Alive;
    std::array<std::size_t, 2> m_Method{};
    bool m_IsMethod = false;
};

// A function bound to a target. Calling it does nothing when it is empty or the target is gone.
//
//     Callback<int> byMethod{this, &UI_Mail::HandleCount};
//     Callback<int> byLambda{this, [this](int count) { ... }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Target, class Function>
    Callback(Target* target, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Identity = CallbackIdentity(*target, function);
            m_Function = [target, function](Args... args) { (target->*function)(std::forward<Args>(args)...); };
        } else {
            m_Identity = CallbackIdentity(*target);
            m_Function = std::move(function);
        }
    }

    // For a function that captures nothing that can die before it is called.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.m_Function = std::move(function);
        return callback;
    }

    explicit operator bool() const { return m_Function && m_Identity.IsAlive(); }
    void operator()(Args... args) const {
        if (*this)
            m_Function(std::forward<Args>(args)...);
    }
    const CallbackIdentity& Identity() const { return m_Identity; }

private:
    CallbackIdentity m_Identity;
    std::function<void(Args...)> m_Function;
};

// The half of Event that does not depend on its arguments.
class HandlerList {
public:
    void RemoveAll(const Object* target);
    void Clear() { m_Handlers.reset(); }
    // Counts handlers whose target is gone too, until they are swept out by the next Add or Remove.
    std::size_t HandlerCount() const { return m_Handlers ? m_Handlers->size() : 0; }

protected:
    struct Handler {
        CallbackIdentity identity;
        std::shared_ptr<const void> callback;
    };
    using Handlers = std::vector<Handler>;

    void Append(Handler handler);
    void RemoveLast(const CallbackIdentity& identity);

    // Shared with every raise under way, and copied before a change if there is one.
    std::shared_ptr<Handlers> m_Handlers;

private:
    Handlers& Editable();
};

// A list of handlers, called in the order of adding. A handler added twice runs twice and Remove takes the last equal
// one. A raise walks the list as it was when the raise began, and may nest. A handler whose target is gone is skipped.
//
//     button.OnClick.Add(this, &UI_Mail::Close);
//     button.OnClick.Remove(this, &UI_Mail::Close);
template <class... Args>
class Event : public HandlerList {
public:
    void Add(Callback<Args...> callback) {
        const CallbackIdentity identity = callback.Identity();
        Append({identity, std::make_shared<const Callback<Args...>>(std::move(callback))});
    }
    // A lambda can be taken out again only by RemoveAll or Clear.
    template <class Target, class Function>
    void Add(Target* target, Function function) {
        Add(Callback<Args...>(target, std::move(function)));
    }
    void Remove(const Callback<Args...>& callback) { RemoveLast(callback.Identity()); }
    template <class Target, class Method>
    void Remove(Target* target, Method method) {
        RemoveLast(CallbackIdentity(*target, method));
    }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const Handlers> snapshot = m_Handlers)
            for (const Handler& handler : *snapshot)
                (*static_cast<const Callback<Args...>*>(handler.callback.get()))(args...);
    }
};

} // namespace plink
