/*
 * Keeps one list of routines and delayed calls and steps through it twice a frame, in RunFrame for
 * ordinary waits and in RunEndOfFrame for the rest. A task goes from Add through Resume, which
 * runs it until its next wait, to an ended flag. Stopping and finishing just set that flag; the
 * memory goes in Sweep, so a task can be stopped even while it is running.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace plink {

namespace {

// Frame times are summed in floats; without slack, a wait of exactly thirty frames could take thirty-one.
constexpr float kSlackSeconds = 1e-4f;

} // namespace

TaskId Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.m_Coroutine)
        return TaskId::None;
    Task& task = Add(owner);
    task.isRoutine = true;
    task.routine = std::move(routine);
    // The coroutine writes its next wait straight into the task. That pointer stays good as the
    // list grows, since each task has its own heap allocation.
    task.routine.m_Coroutine.promise().wait = &task.wait;
    task.wait.resumeAt = task.routine.m_Coroutine;
    // The routine runs up to its first wait before Start returns, so the id may belong to a task
    // that has already ended.
    Resume(task);
    return task.id;
}

TaskId Scheduler::CallLater(Component& owner, float seconds, Callback<> callback) {
    Task& task = Add(owner);
    task.call = std::move(callback);
    task.wait = {RoutineWait::Kind::Seconds, seconds};
    return task.id;
}

void Scheduler::Stop(TaskId id) {
    if (Task* task = Find(id))
        task->ended = true;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& task : m_Tasks)
        task->ended |= task->owner == &owner && task->isRoutine;
}

void Scheduler::StopCalls(const Component& owner) {
    for (const auto& task : m_Tasks)
        task->ended |= task->owner == &owner && !task->isRoutine;
}

bool Scheduler::IsPending(TaskId id) const {
    const Task* task = Find(id);
    return task && !task->ended;
}

void Scheduler::SpareCurrentRoutine() {
    if (m_Current)
        m_Current->spared = true;
}

void Scheduler::RunFrame(float seconds) {
    // An index, not an iterator, because a resumed task may start others and so grow the list.
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        Task& task = *m_Tasks[i];
        // IsDue comes last because it counts the wait down: a task that may not run keeps its
        // remaining seconds. The frame test holds back tasks added or resumed during this frame.
        if (MayRun(task) && task.suspendedInFrame != Time::FrameCount() && IsDue(task, seconds))
            Resume(task);
    }
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        Task& task = *m_Tasks[i];
        // There is no frame test here, so a routine that began this wait earlier in the frame
        // still resumes in it.
        if (MayRun(task) && task.wait.kind == RoutineWait::Kind::EndOfFrame)
            Resume(task);
    }
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(m_Tasks, [](const auto& task) { return task->ended; });
}

Scheduler::Task& Scheduler::Add(Component& owner) {
    Task& task = *m_Tasks.emplace_back(std::make_unique<Task>());
    task.id = TaskId(++m_LastId);
    task.owner = &owner;
    task.suspendedInFrame = Time::FrameCount();
    owner.m_HasTasks = true;
    return task;
}

Scheduler::Task* Scheduler::Find(TaskId id) const {
    // A binary search, which relies on ids rising along the list: Add appends growing ids, and
    // Sweep keeps the order.
    const auto found = std::ranges::lower_bound(m_Tasks, id, {}, [](const auto& task) { return task->id; });
    return found != m_Tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::Resume(Task& task) {
    if (!task.isRoutine) {
        // Marked first, so that the call already counts as no longer pending while it runs.
        task.ended = true;
        task.call();
        return;
    }
    // A routine may start another, which runs nested in it; the outer one becomes current again
    // afterwards.
    Task* const outer = std::exchange(m_Current, &task);
    task.wait.resumeAt.resume();
    m_Current = outer;
    task.suspendedInFrame = Time::FrameCount();
    // Or-ed in, so that a routine that stopped itself stays ended although its coroutine is not
    // done.
    task.ended |= task.routine.m_Coroutine.done();
}

bool Scheduler::MayRun(const Task& task) {
    // Being spared lifts only the need for a live owner object, not the check for a requested
    // destruction.
    return !task.ended && !task.owner->IsDestroyRequested() && (task.spared || task.owner->Owner().IsLive());
}

bool Scheduler::IsDue(Task& task, float seconds) {
    switch (task.wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::Seconds:
        task.wait.seconds -= seconds;
        return task.wait.seconds <= kSlackSeconds;
    case RoutineWait::Kind::Until:
        return (*task.wait.condition)();
    case RoutineWait::Kind::EndOfFrame:
        break;
    }
    return false;
}

} // namespace plink
