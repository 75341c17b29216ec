/*
 * Loads, replaces and tears down scenes. Load and Unload only queue their requests; Advance
 * carries them out, running at most one build step per call, and Complete brings a finished scene
 * to life. m_Active is where ActiveRoot points, and it is redirected while build steps or destroy
 * hooks run, so that what they make there lands in the right scene. The persistent and overlay
 * scenes are held apart from m_Loaded, so replacing scenes leaves them alone.
 */
#include "engine/scene/SceneDirector.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace plink {

namespace {

std::unique_ptr<Scene> NewEmptyScene(std::string name) {
    auto scene = SceneGraph::NewScene(std::move(name));
    // No build steps follow, so the scene is finished at once.
    SceneGraph::Finish(*scene->root);
    return scene;
}

// A scene that is given up half built is freed without any hook, but its builders may have started tasks.
void StopTasksBelow(const SceneObject& root) {
    for (Component* component : root.GetAllInChildren<Component>()) {
        component->StopAllRoutines();
        component->CancelAllCalls();
    }
}

} // namespace

SceneDirector::SceneDirector() : m_Persistent(NewEmptyScene("Persistent")), m_Overlay(NewEmptyScene("Overlay")) {
    // Holds whatever is made before the first scene loads.
    m_Active = m_Loaded.emplace_back(NewEmptyScene("Empty")).get();
}

void SceneDirector::Advance() {
    // The queue is emptied first, so an Unload from a destroy hook waits for the next Advance and
    // does not disturb this loop.
    for (const std::string& name : std::exchange(m_Unloads, {})) {
        const auto found = std::ranges::find(m_Loaded, name, [](const auto& scene) { return scene->name; });
        if (found == m_Loaded.end())
            continue;
        std::vector<std::unique_ptr<Scene>> going;
        going.push_back(std::move(*found));
        // Taken out before the teardown, which may pick the new active scene from m_Loaded.
        m_Loaded.erase(found);
        TearDown(std::move(going));
    }
    if (m_Loads.empty())
        return;

    PendingLoad& load = m_Loads.front();
    if (load.nextStep < load.steps.size()) {
        // Objects that the step makes under ActiveRoot belong to the scene being built, not to the
        // one being shown.
        Scene* const active = std::exchange(m_Active, load.scene.get());
        load.steps[load.nextStep++](*load.scene->root);
        m_Active = active;
        // nextStep already counts the step just run: after the second of four, this is 0.5.
        load.status->progress = float(load.nextStep) / float(load.steps.size());
    }
    // The last step and completion share one call, and a scene without steps completes at its
    // first turn.
    if (load.nextStep == load.steps.size()) {
        // Off the queue before Complete, whose hooks may ask for further loads.
        PendingLoad built = std::move(load);
        m_Loads.pop_front();
        Complete(std::move(built));
    }
}

void SceneDirector::Complete(PendingLoad load) {
    // The old scenes go before the new one joins m_Loaded, so their destroy hooks never find it
    // there.
    if (load.mode == SceneLoadMode::Single)
        TearDown(std::exchange(m_Loaded, {}));
    m_Active = m_Loaded.emplace_back(std::move(load.scene)).get();
    SceneObject& root = *m_Active->root;
    *load.status = {1.0f, true};

    // Some components make themselves persistent on creation, and are then no longer below the root.
    const std::vector<Component*> loaded = root.GetAllInChildren<Component>();
    // Creation comes first, then the starts, and only then focus, so OnFocus finds the whole scene
    // started.
    SceneGraph::Finish(root);
    Local<SceneGraph>().RunStarts();
    // Hooks may have stopped a component or asked for its destruction since the list was taken.
    for (Component* component : loaded)
        if (component->IsRunning() && !component->IsDestroyRequested() && component->Owner().IsLive())
            component->OnFocus(true);
}

void SceneDirector::SetCovered(bool covered) {
    m_Persistent->covered = covered;
    for (const auto& scene : m_Loaded)
        scene->covered = covered;
}

// The overlay is not told. The call may ask for loads and unloads, since those leave m_Loaded as
// it is until Advance.
void SceneDirector::NotifyGame(const std::function<void(Component&)>& call) const {
    SceneGraph::Notify(*m_Persistent->root, call);
    for (const auto& scene : m_Loaded)
        SceneGraph::Notify(*scene->root, call);
}

void SceneDirector::TearDownAll() {
    m_Loads.clear();
    TearDown(std::exchange(m_Loaded, {}));
    // The persistent scene goes last, so the hooks of all the others can still use it. Each gets
    // an empty successor before its teardown, which keeps OverlayRoot and the fallback for
    // m_Active valid.
    for (std::unique_ptr<Scene>* lasting : {&m_Overlay, &m_Persistent}) {
        std::vector<std::unique_ptr<Scene>> going;
        going.push_back(std::exchange(*lasting, NewEmptyScene((*lasting)->name)));
        TearDown(std::move(going));
    }
}

bool SceneDirector::IsReplacingScenes() const {
    // The front is enough to look at: a Single load empties the queue before it joins, so only
    // additive ones can stand behind it.
    return !m_Loads.empty() && m_Loads.front().mode == SceneLoadMode::Single;
}

Scene* SceneDirector::FindLoaded(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Loaded, [name](const auto& scene) { return scene->name == name; });
    return found != m_Loaded.end() ? found->get() : nullptr;
}

void SceneDirector::TearDown(std::vector<std::unique_ptr<Scene>> scenes) {
    if (scenes.empty())
        return;
    // Asked before m_Active is redirected below, which would make the answer always true.
    const bool activeGoes = std::ranges::any_of(scenes, [this](const auto& scene) { return scene.get() == m_Active; });
    // Whatever a destroy hook makes goes with the scene.
    Scene* const active = std::exchange(m_Active, scenes.back().get());
    m_TearingDown = true;
    Local<SceneGraph>().TearDown(scenes);
    m_TearingDown = false;
    // If the active scene went, the one loaded last takes over, or the persistent one when none is
    // left.
    m_Active = !activeGoes ? active : m_Loaded.empty() ? m_Persistent.get() : m_Loaded.back().get();
}

void Scenes::Register(std::string name, std::vector<ObjectBuilder> steps) {
    // Registering a name again replaces its steps.
    Local<SceneDirector>().m_Definitions[std::move(name)] = std::move(steps);
}

std::shared_ptr<const SceneLoad> Scenes::Load(std::string_view name, SceneLoadMode mode) {
    auto& director = Local<SceneDirector>();
    const auto definition = director.m_Definitions.find(name);
    if (definition == director.m_Definitions.end()) {
        Log::Error("[Scenes] No scene is named " + std::string(name));
        // Reported as done, so that a caller waiting for the load does not wait forever.
        return std::make_shared<SceneLoad>(SceneLoad{1.0f, true});
    }
    if (mode == SceneLoadMode::Single) {
        // The abandoned scenes live until the loop ends, so their tasks are stopped before their
        // components are freed.
        for (const auto& abandoned : std::exchange(director.m_Loads, {}))
            StopTasksBelow(*abandoned.scene->root);
        // Only marked here: they stay loaded until Complete tears them down.
        for (const auto& scene : director.m_Loaded)
            scene->beingReplaced = true;
        Local<Scheduler>().SpareCurrentRoutine();
    }
    auto status = std::make_shared<SceneLoad>();
    director.m_Loads.push_back({definition->second, mode, SceneGraph::NewScene(definition->first), status});
    return status;
}

void Scenes::Unload(std::string_view name) {
    Local<SceneDirector>().m_Unloads.emplace_back(name);
}

bool Scenes::IsLoaded(std::string_view name) {
    return Local<SceneDirector>().FindLoaded(name) != nullptr;
}

void Scenes::SetActiveScene(std::string_view name) {
    auto& director = Local<SceneDirector>();
    // An unknown name, or one still being built, leaves the active scene unchanged.
    if (Scene* scene = director.FindLoaded(name))
        director.m_Active = scene;
}

bool Scenes::IsTearingDown() {
    return Local<SceneDirector>().m_TearingDown;
}

SceneObject& Scenes::ActiveRoot() {
    return *Local<SceneDirector>().m_Active->root;
}

SceneObject& Scenes::OverlayRoot() {
    return *Local<SceneDirector>().m_Overlay->root;
}

std::vector<SceneObject*> Scenes::Roots() {
    const auto& director = Local<SceneDirector>();
    std::vector<SceneObject*> roots{director.m_Persistent->root.get()};
    for (const auto& scene : director.m_Loaded)
        roots.push_back(scene->root.get());
    roots.push_back(director.m_Overlay->root.get());
    return roots;
}

} // namespace plink
