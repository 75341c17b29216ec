/*
 * Reports of damage and failed writes go to the log and, through Keep, into a queue that Take
 * empties from the front. The set of failing names and the time of the last notice decide whether
 * a failed write is announced, repeated as a reminder or passed over.
 */
#include "platform/storage/StorageProblems.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace plink {

StorageProblems::StorageProblems(std::function<double()> now) : m_Now(std::move(now)) {}

std::optional<StorageNotice> StorageProblems::Take() {
    if (m_Untold.empty())
        return std::nullopt;
    const StorageNotice notice = m_Untold.front();
    m_Untold.pop_front();
    return notice;
}

void StorageProblems::ReportDamaged(const std::string& name, const std::string& detail) {
    Log::Error(fmt::format("[Storage] {} is damaged: {}.", name, detail));
    Keep({StorageProblem::Damaged});
}

void StorageProblems::ReportWriteFailed(const std::string& name, const std::string& reason, StorageFault fault) {
    // Must be read before the insert below, which leaves the set non-empty.
    const bool isFirst = m_Failing.empty();
    const bool isNew = m_Failing.insert(name).second;
    const double now = m_Now ? m_Now() : 0.0;
    // With the last notice at 100 s, a failure at 159 s brings no reminder and one at 160 s does.
    const bool isReminderDue = m_Now && m_LastReminder && now - *m_LastReminder >= kReminderSeconds;
    if (isNew) {
        Log::Error(fmt::format("[Storage] {} cannot be written: {} ({}). The last saved state is kept.", name,
                               Describe(fault), reason));
    } else if (isReminderDue) {
        Log::Error(fmt::format("[Storage] {} still cannot be written: {} ({}). Nothing has been saved since.", name,
                               Describe(fault), reason));
    }
    if (isFirst || isReminderDue) {
        // One time serves all names, so a second name that starts failing is logged at once but
        // queues no notice until a reminder is due.
        m_LastReminder = now;
        Keep({StorageProblem::CannotWrite, fault, !isFirst});
    }
}

void StorageProblems::ReportWritten(const std::string& name) {
    m_Failing.erase(name);
    // With no name left, the next failure counts as a first one again.
    if (m_Failing.empty())
        m_LastReminder.reset();
}

void StorageProblems::Keep(const StorageNotice& notice) {
    // One notice of a kind waiting is enough: the first stays first, with the newest reason.
    const auto untold = std::ranges::find(m_Untold, notice.problem, &StorageNotice::problem);
    if (untold == m_Untold.end())
        m_Untold.push_back(notice);
    else
        untold->fault = notice.fault;
}

} // namespace plink
