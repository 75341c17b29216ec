#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace plink {

// Steps the routines and delayed calls of all components, in the order in which they were started.
// Internal to the engine: game code goes through Component.
class Scheduler {
public:
    TaskId Start(Component& owner, Routine routine);
    TaskId CallLater(Component& owner, float seconds, Callback<> callback);

    void Stop(TaskId id);
    void StopRoutines(const Component& owner);
    void StopCalls(const Component& owner);
    bool IsPending(TaskId id) const;
    // Lets the routine that is running now go on although its scene is being replaced.
    void SpareCurrentRoutine();

    void RunFrame(float seconds);
    void RunEndOfFrame();
    // Frees what has ended. Only while no routine is running.
    void Sweep();

private:
    struct Task {
        TaskId id = TaskId::None;
        Component* owner = nullptr;
        Routine routine;
        Callback<> call;
        RoutineWait wait;
        std::int64_t suspendedInFrame = 0;
        bool isRoutine = false;
        bool spared = false;
        bool ended = false;
    };

    Task& Add(Component& owner);
    Task* Find(TaskId id) const;
    void Resume(Task& task);
    static bool MayRun(const Task& task);
    static bool IsDue(Task& task, float seconds);

    std::vector<std::unique_ptr<Task>> m_Tasks;
    Task* m_Current = nullptr;
    std::uint64_t m_LastId = 0;
};

} // namespace plink
