#include "engine/core/Mailbox.h"

namespace plink {

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(m_Mutex);
    m_Posted.push_back(std::move(work));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_Mutex);
        due.swap(m_Posted);
    }
    for (const auto& work : due)
        work();
}

} // namespace plink
