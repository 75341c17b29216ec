#pragma once

#include "engine/core/Mailbox.h"
#include "platform/Reply.h"
#include "platform/requests/Deadline.h"
#include "platform/requests/WorkerPool.h"

#include <stdexcept>

namespace plink {

class Sandbox;

// How a request is run.
struct RequestRoute {
    // Requests of one strand are carried out in the order made.
    std::string strand;
    // A write gets a few seconds to finish when the game quits; a read is abandoned.
    bool isWrite = false;
    // Runs on the spot instead of on a worker, which makes the frame of its answer certain.
    bool isImmediate = false;
};

// Carries out the services' requests off the main thread, and brings each answer back to it in a later frame.
class Requests {
public:
    // Throws std::runtime_error to fail.
    template <class Answer>
    using Work = std::function<Answer(const Deadline&)>;

    Requests(std::shared_ptr<Mailbox> mailbox, double timeoutSeconds, const Sandbox* sandbox);

    // True while a sandbox has switched the network off.
    bool IsCutOff() const;

    // The answer's type has a member `error`, and means failure when only that is set.
    template <class Answer>
    void Run(const RequestRoute& route, Work<Answer> work, Reply<Answer> reply) {
        const Deadline deadline(m_TimeoutSeconds, route.isWrite ? m_WritesAbandoned : m_ReadsAbandoned);
        RunUntimed(route, [this, deadline, work = std::move(work), reply = std::move(reply)]() mutable {
            Deliver(std::move(reply), Attempt(work, deadline));
        });
    }
    // For a step that has no answer and must not be skipped.
    void RunUntimed(const RequestRoute& route, std::function<void()> job);

    template <class Argument, class Answer>
    void Deliver(Callback<Argument> reply, Answer answer) {
        Post([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
    }
    template <class Answer>
    void Fail(Reply<Answer> reply, std::string error) {
        Deliver(std::move(reply), Answer{.error = std::move(error)});
    }
    void Post(std::function<void()> call) { m_Mailbox->Post(std::move(call)); }
    // Posts when the time-out has passed in game time.
    void PostAfterTimeout(std::function<void()> call);

    // Once a frame.
    void Update();
    void WaitUntilIdle() { m_Workers.WaitUntilIdle(); }
    // When the game quits, before anything that the requests use is destroyed.
    void Finish();

private:
    template <class Answer>
    static Answer Attempt(const Work<Answer>& work, const Deadline& deadline) {
        if (deadline.HasPassed())
            return {.error = "timed out"};
        try {
            return work(deadline);
        } catch (const std::runtime_error& failure) {
            return {.error = failure.what()};
        }
    }

    std::shared_ptr<Mailbox> m_Mailbox;
    double m_TimeoutSeconds;
    const Sandbox* m_Sandbox;
    // By the game time at which each is due.
    std::deque<std::pair<double, std::function<void()>>> m_Delayed;
    std::atomic<bool> m_ReadsAbandoned = false;
    std::atomic<bool> m_WritesAbandoned = false;
    WorkerPool m_Workers;
};

} // namespace plink
