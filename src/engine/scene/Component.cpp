/*
 * Decides when a component is created, starts and stops, and passes its tasks and destruction on
 * to the Scheduler and SceneGraph. UpdateRunning compares the flags with the owner's state and
 * calls the hooks that follow.
 */
#include "engine/scene/Component.h"

#include "engine/core/Local.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"

namespace plink {

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    UpdateRunning();
}

void Component::DestroyComponent() {
    // Only the first request is queued.
    if (!std::exchange(m_DestroyRequested, true))
        Local<SceneGraph>().DestroyLater(*this);
}

bool Component::IsDestroyRequested() const {
    return m_DestroyRequested || (m_Owner && m_Owner->m_DestroyRequested);
}

TaskId Component::StartRoutine(Routine routine) {
    return Local<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (m_HasTasks)
        Local<Scheduler>().StopRoutines(*this);
}

TaskId Component::CallLater(float seconds, Callback<> callback) {
    return Local<Scheduler>().CallLater(*this, seconds, std::move(callback));
}

void Component::CancelAllCalls() {
    if (m_HasTasks)
        Local<Scheduler>().StopCalls(*this);
}

void Component::StopTask(TaskId task) {
    Local<Scheduler>().Stop(task);
}

bool Component::IsTaskPending(TaskId task) {
    return Local<Scheduler>().IsPending(task);
}

void Component::Create() {
    if (std::exchange(m_Created, true))
        return;
    // SetEnabled within OnCreate leads back to UpdateRunning. This flag keeps OnEnable from
    // running until OnCreate has returned.
    m_Creating = true;
    OnCreate();
    m_Creating = false;
}

void Component::UpdateRunning() {
    if (!m_Owner || m_Owner->m_UnderConstruction)
        return;
    Create();
    if (!m_Enabled || !m_Owner->m_Active) {
        Stop();
    } else if (!m_Running && !m_Creating && !IsDestroyRequested()) {
        // Set before the hook, so that an OnEnable that disables its own component gets the
        // matching OnDisable.
        m_Running = true;
        Local<SceneGraph>().Join(*this);
        OnEnable();
    }
}

void Component::Stop() {
    // Cleared before the hook, so a nested Stop does nothing.
    if (std::exchange(m_Running, false)) {
        Local<SceneGraph>().NoteStopped(*this);
        OnDisable();
    }
}

} // namespace plink
