#pragma once

#include "engine/core/Local.h"
#include "engine/scene/Component.h"

namespace plink {

// The half of Singleton that does not depend on the manager's type.
class SingletonBase : public Component {
public:
    bool IsManager() const override { return true; }

protected:
    struct Slot {
        Handle<Component> instance;

        // Null when the slot is empty or the destruction of its manager has been asked for.
        Component* Live() const;
    };

    static Component* Find(const Slot& slot, const std::type_info& type);
    void Register(Slot& slot, const std::type_info& type);
    static void ReportDuplicate(const Slot& slot, const std::type_info& type);
    bool KeepFirst(const Slot& slot, const std::type_info& type);
    static void ReplacePrevious(Slot& slot);
};

// The base of a manager: a component that exists once and is reached from anywhere. It registers itself when it is
// enabled and counts as absent from the moment its destruction is asked for, so a reload needs no unregistering.
//
//     class MailManager : public Singleton<MailManager> {
//         void Initialise() override { ReportDuplicate(); }
//         void OnEnable() override { RegisterInstance(); /* then subscribe */ }
//     };
template <class T>
class Singleton : public SingletonBase {
public:
    // Null, with a warning, when there is none. Code that can run during start-up or a reload asks HasInstance first.
    static T* Instance() { return static_cast<T*>(Find(Local<OwnSlot>(), typeid(T))); }
    static bool HasInstance() { return Local<OwnSlot>().Live() != nullptr; }
    static void ResetInstance() { Local<OwnSlot>().instance = nullptr; }

    // An override of either hook must still call Create or RegisterInstance.
    void OnCreate() override { Create(); }
    void OnEnable() override { RegisterInstance(); }

protected:
    // A second live instance is an error, and the first stays registered.
    virtual void RegisterInstance() { Register(Local<OwnSlot>(), typeid(T)); }
    virtual void Create() { Initialise(); }
    // The set-up hook. It runs before this manager registers, so HasInstance here tells of an older instance.
    virtual void Initialise() {}

    // Three ways for Initialise to meet an older instance.

    // Logs an error and lives on beside it.
    void ReportDuplicate() { SingletonBase::ReportDuplicate(Local<OwnSlot>(), typeid(T)); }
    // The first instance survives scene loads and gets true. A later one is disabled, has its object destroyed and gets
    // false. The manager needs an object of its own for this.
    bool KeepFirstPersistent() { return KeepFirst(Local<OwnSlot>(), typeid(T)); }
    // Destroys the older instance's object and makes room for this one.
    void ReplacePrevious() { SingletonBase::ReplacePrevious(Local<OwnSlot>()); }

private:
    struct OwnSlot : Slot {};
};

} // namespace plink
