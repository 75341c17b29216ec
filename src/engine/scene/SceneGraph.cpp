/*
 * Keeps the lists that decide which components start, get frame hooks and die. A component enters
 * through Join; Tidy then merges it into the members of its hooks, ordered by serial. Run does the
 * pending starts first, then tidies one hook's list and walks it. Stopping and dooming only leave
 * marks, so hooks may do both during a walk. Retire gives doomed components their last hooks and
 * clears the lists before memory is freed.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Local.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace plink {

namespace {

// Run indexes this by detail::Hook, so the order must match that enum's values.
constexpr std::array<void (Component::*)(), detail::kHookCount> kHookMethods = {
    &Component::OnFixedStep, &Component::OnFrame, &Component::OnAnimate, &Component::OnAfterAnimation};

void Gather(const SceneObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components())
        components.push_back(component.get());
    for (const SceneObject* child : object.Children())
        Gather(*child, components);
}

} // namespace

std::unique_ptr<Scene> SceneGraph::NewScene(std::string name) {
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->root.reset(new SceneObject(std::move(name), scene.get()));
    scene->root->m_BeingBuilt = scene->root->m_UnderConstruction = true;
    return scene;
}

SceneObject& SceneGraph::BeginChild(SceneObject& parent, std::string name) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.m_BeingBuilt = child.m_UnderConstruction = true;
    return child;
}

void SceneGraph::Finish(SceneObject& object) {
    // Inherit then works out m_UnderConstruction again. It stays true below a parent that is still
    // being built, so nested builds wait for the outermost Finish.
    object.m_BeingBuilt = false;
    object.InheritAndNotify();
}

void SceneGraph::Join(Component& component) {
    if (!component.m_Started)
        m_Unstarted.emplace_back(component);
    // Takes only hooks whose list lacks the component: with m_Hooks 0110 and m_Listed 0010 in
    // binary, just hook 2. Stopping and rejoining before Tidy thus makes no second entry.
    for (int hook = 0; hook < detail::kHookCount; ++hook)
        if ((component.m_Hooks & ~component.m_Listed) >> hook & 1)
            m_Hooks[hook].joining.push_back(&component);
    component.m_Listed = component.m_Hooks;
}

void SceneGraph::NoteStopped(const Component& component) {
    for (int hook = 0; hook < detail::kHookCount; ++hook)
        m_Hooks[hook].hasStopped |= bool(component.m_Hooks >> hook & 1);
}

void SceneGraph::RunStarts() {
    // A start hook may enable more components, which join the end of the list.
    std::size_t waiting = 0;
    // Goes by index because OnStart can make the vector grow and move.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].Get();
        // Dropped from the list; one that stopped before its start is listed again by its next
        // Join.
        if (!component || !component->m_Running || component->m_Started || component->IsDestroyRequested())
            continue;
        if (!component->Owner().IsLive()) {
            m_Unstarted[waiting++] = component;
            continue;
        }
        component->m_Started = true;
        component->OnStart();
    }
    m_Unstarted.resize(waiting);
}

void SceneGraph::Run(detail::Hook hook) {
    RunStarts();
    Tidy(hook);
    // Only Tidy changes members, so the walk survives what hooks do. Components that join
    // meanwhile wait for the next Tidy.
    for (Component* component : m_Hooks[hook].members) {
        const SceneObject& owner = *component->m_Owner;
        const bool gone = component->m_DestroyRequested || owner.m_DestroyRequested;
        if (component->m_Running && component->m_Started && !gone && owner.IsLive())
            (component->*kHookMethods[hook])();
    }
}

void SceneGraph::Notify(const SceneObject& root, const std::function<void(Component&)>& call) {
    std::vector<Component*> components;
    Gather(root, components);
    // Tests beingReplaced instead of IsLive, so a covered game still gets the call.
    for (Component* component : components)
        if (component->m_Running && component->m_Started && !component->IsDestroyRequested() &&
            !component->Owner().m_Scene->beingReplaced)
            call(*component);
}

void SceneGraph::DestroyDoomed() {
    if (m_DoomedObjects.empty() && m_DoomedComponents.empty())
        return;
    Retire([this] {
        std::vector<Component*> components;
        for (const auto& component : m_DoomedComponents)
            if (component)
                components.push_back(component.Get());
        for (const auto& object : m_DoomedObjects)
            if (object)
                Gather(*object, components);
        return components;
    });
    for (const auto& component : std::exchange(m_DoomedComponents, {}))
        if (const Component* doomed = component.Get())
            std::erase_if(doomed->Owner().m_Components, [doomed](const auto& held) { return held.get() == doomed; });
    // Freeing an object frees all below it, so the handle of a doomed child may be null by its
    // turn. The object must leave its parent's list first, or the parent would delete it again.
    for (const auto& object : std::exchange(m_DoomedObjects, {})) {
        if (SceneObject* doomed = object.Get()) {
            doomed->DetachFromParent();
            delete doomed;
        }
    }
}

void SceneGraph::TearDown(std::span<const std::unique_ptr<Scene>> scenes) {
    Retire([scenes] {
        std::vector<Component*> components;
        for (const auto& scene : scenes)
            Gather(*scene->root, components);
        return components;
    });
}

void SceneGraph::Tidy(detail::Hook hook) {
    HookList& list = m_Hooks[hook];
    // Joining comes before removal, so that a component which joined and stopped since the last
    // Tidy is removed too.
    if (!list.joining.empty()) {
        const auto bySerial = [](const Component* a, const Component* b) { return a->m_Serial < b->m_Serial; };
        // Members 2, 5, 9 and joining 7, 3 become 2, 3, 5, 7, 9.
        std::ranges::sort(list.joining, bySerial);
        const auto joined = list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
        std::inplace_merge(list.members.begin(), joined, list.members.end(), bySerial);
        list.joining.clear();
    }
    if (std::exchange(list.hasStopped, false)) {
        std::erase_if(list.members, [hook](Component* component) {
            if (!component->m_Running)
                component->m_Listed &= ~(1 << hook);
            return !component->m_Running;
        });
    }
}

// Gives the gathered components their last hooks and takes them off every list. Those hooks may doom or make more
// components, so it gathers until none is left.
void SceneGraph::Retire(const std::function<std::vector<Component*>()>& gather) {
    for (;;) {
        std::vector<Component*> components = gather();
        std::erase_if(components, [](const Component* component) { return component->m_Retired; });
        if (components.empty())
            break;
        // Managers go last, so the other components can still use them in their OnDestroy. Each
        // group is stopped as a whole before its first OnDestroy.
        const auto managers = std::ranges::stable_partition(components, std::not_fn(&Component::IsManager)).begin();
        for (const auto& group : {std::span(components.begin(), managers), std::span(managers, components.end())}) {
            for (Component* component : group) {
                component->m_Enabled = false;
                component->Stop();
            }
            for (Component* component : group) {
                if (!std::exchange(component->m_Retired, true) && component->m_Created)
                    component->OnDestroy();
                component->m_DestroyRequested = true;
            }
        }
    }
    // A later OnDestroy may have given an already retired component new work, so all are stopped
    // once more.
    for (Component* component : gather()) {
        component->Stop();
        component->StopAllRoutines();
        component->CancelAllCalls();
    }
    Local<Scheduler>().Sweep();
    // The hook lists hold raw pointers, which must be gone before the caller frees the components.
    for (int hook = 0; hook < detail::kHookCount; ++hook)
        Tidy(detail::Hook(hook));
}

} // namespace plink
