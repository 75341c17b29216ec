#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace plink {

// Anything that a Handle can point to or a Callback can be bound to: scene objects, components, and plain classes that
// derive from it for that purpose.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::shared_ptr<bool>& AliveFlag() const { return m_Alive; }

protected:
    // Makes every handle read as absent from now on.
    void Expire() { *m_Alive = false; }

private:
    std::shared_ptr<bool> m_Alive;
};

namespace detail {
[[noreturn]] void FailOnAbsentHandle();
}

// A weak reference: reads as absent once its target has been destroyed. Keep handles, never pointers, from one frame
// to the next. T may be an incomplete type wherever the handle is not being given a target.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Alive(target ? target->AliveFlag() : nullptr) {}
    Handle(T& target) : m_Target(&target), m_Alive(target.AliveFlag()) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Both end the program when the target is absent.
    T* operator->() const {
        if (!*this)
            detail::FailOnAbsentHandle();
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    std::shared_ptr<bool> m_Alive;
};

} // namespace plink
