#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace plink {

// A Local that derives from System is also told about the engine's frames and its life.
class System {
public:
    virtual ~System() = default;

    // Before any input, answer or component of the frame.
    virtual void OnBeginFrame() {}
    // After everything else in the frame, destruction included.
    virtual void OnEndFrame() {}
    // After the components have been told that the game is left or returned to; quitting counts as leaving.
    virtual void OnPause(bool /*paused*/) {}
    // After the last scene has been torn down.
    virtual void OnShutdown() {}
};

namespace detail {
void KeepLocal(std::shared_ptr<void> value, System* system, void** slot);
template <class T>
inline void* s_LocalSlot = nullptr;
} // namespace detail

// The one T of the running engine: made on first use, destroyed with the engine in reverse order of making. Use it in
// place of any mutable static, so that a restart inside one process (a test, a playthrough) starts clean.
template <class T>
T& Local() {
    if (!detail::s_LocalSlot<T>) {
        auto value = std::make_shared<T>();
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, T>)
            system = value.get();
        detail::KeepLocal(std::move(value), system, &detail::s_LocalSlot<T>);
    }
    return *static_cast<T*>(detail::s_LocalSlot<T>);
}

} // namespace plink
