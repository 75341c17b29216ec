/*
 * Passes jobs to a pool of workers, or runs them on the spot for an immediate route. Calls held
 * back for the time-out wait in a queue, from which Update moves them to the mailbox.
 */
#include "platform/requests/Requests.h"

#include "engine/core/Time.h"
#include "platform/Sandbox.h"

namespace plink {
namespace {

constexpr size_t kWorkerThreads = 6;
constexpr std::chrono::seconds kQuitGrace{5};

} // namespace

Requests::Requests(std::shared_ptr<Mailbox> mailbox, double timeoutSeconds, const Sandbox* sandbox)
    : m_Mailbox(std::move(mailbox)), m_TimeoutSeconds(timeoutSeconds), m_Sandbox(sandbox), m_Workers(kWorkerThreads) {}

bool Requests::IsCutOff() const {
    return m_Sandbox && !m_Sandbox->online;
}

void Requests::RunUntimed(const RequestRoute& route, std::function<void()> job) {
    if (route.isImmediate)
        job();
    else
        m_Workers.Post(route.strand, std::move(job));
}

// The delay is the same for each call, so the queue stays sorted by due time and Update need look
// only at its front.
void Requests::PostAfterTimeout(std::function<void()> call) {
    m_Delayed.emplace_back(Time::SinceStart() + m_TimeoutSeconds, std::move(call));
}

void Requests::Update() {
    while (!m_Delayed.empty() && m_Delayed.front().first <= Time::SinceStart()) {
        Post(std::move(m_Delayed.front().second));
        m_Delayed.pop_front();
    }
}

// Timed requests that have not begun fail at once when their flag is set. Reads give way first,
// which leaves the grace to the writes; the second wait has no limit, so work under way must heed
// its deadline.
void Requests::Finish() {
    m_ReadsAbandoned = true;
    m_Workers.WaitUntilIdle(kQuitGrace);
    m_WritesAbandoned = true;
    m_Workers.WaitUntilIdle();
}

} // namespace plink
