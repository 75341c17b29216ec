/*
 * Collects work from other threads under a lock and runs it in batches outside that lock.
 */
#include "engine/core/Mailbox.h"

namespace plink {

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(m_Mutex);
    m_Posted.push_back(std::move(work));
}

void Mailbox::DeliverWhile(const std::function<bool()>& isWelcome) {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_Mutex);
        // Taken out under the lock, so that running work can post more, which waits for the next
        // delivery.
        due.swap(m_Posted);
    }
    auto next = due.begin();
    while (next != due.end() && isWelcome())
        (*next++)();

    const std::lock_guard lock(m_Mutex);
    // What was left goes ahead of anything posted meanwhile, which keeps the order.
    m_Posted.insert(m_Posted.begin(), std::move_iterator(next), std::move_iterator(due.end()));
}

} // namespace plink
