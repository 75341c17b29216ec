/*
 * Keeps one registered component per slot and counts it as absent once its destruction is
 * requested. Lookup, registration and the three answers to an older instance all go through
 * Slot::Live, so a manager on its way out does not block its successor.
 */
#include "foundation/Singleton.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Logging.h"

#include <cxxabi.h>

#include <cstdlib>

namespace plink {
namespace {

// The class's name without its namespaces.
std::string ClassName(const std::type_info& type) {
    // The demangled name is a malloc'd buffer, hence std::free as the deleter. On failure it is
    // null and the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Without a colon, rfind gives npos and adding 1 wraps to 0, which keeps the whole name;
    // "plink::MailManager" becomes "MailManager".
    return name.substr(name.rfind(':') + 1);
}

std::string DuplicateMessage(const std::type_info& type) {
    return "[" + ClassName(type) + "] Already has an instance";
}

} // namespace

Component* SingletonBase::Slot::Live() const {
    Component* manager = instance.Get();
    return manager && !manager->IsDestroyRequested() ? manager : nullptr;
}

Component* SingletonBase::Find(const Slot& slot, const std::type_info& type) {
    Component* manager = slot.Live();
    if (!manager)
        Log::Warning("Unable to find " + ClassName(type) + ". Is it in the scene?");
    return manager;
}

// Registering the same manager again, as on a second enabling, changes nothing.
void SingletonBase::Register(Slot& slot, const std::type_info& type) {
    const Component* registered = slot.Live();
    if (!registered)
        slot.instance = this;
    else if (registered != this)
        Log::Error("More than one instance of " + ClassName(type) + " found!");
}

void SingletonBase::ReportDuplicate(const Slot& slot, const std::type_info& type) {
    if (slot.Live())
        Logging::LogError(DuplicateMessage(type));
}

bool SingletonBase::KeepFirst(const Slot& slot, const std::type_info& type) {
    if (!slot.Live()) {
        Owner().MakePersistent();
        return true;
    }
    Logging::LogWarning(DuplicateMessage(type));
    SetEnabled(false);
    Owner().Destroy();
    return false;
}

void SingletonBase::ReplacePrevious(Slot& slot) {
    if (Component* previous = slot.Live()) {
        Logging::Log("There is an instance of the popupscript");
        previous->Owner().Destroy();
    }
    slot.instance = nullptr;
}

} // namespace plink
