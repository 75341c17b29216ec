#include "platform/storage/StorageProblems.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace plink {

std::optional<StorageProblem> StorageProblems::Take() {
    if (m_Untold.empty())
        return std::nullopt;
    const StorageProblem problem = m_Untold.front();
    m_Untold.pop_front();
    return problem;
}

void StorageProblems::ReportDamaged(const std::string& name, const std::string& detail) {
    Log::Error(fmt::format("[Storage] {} is damaged: {}.", name, detail));
    Keep(StorageProblem::Damaged);
}

void StorageProblems::ReportWriteFailed(const std::string& name, const std::string& reason) {
    if (!m_Failing.insert(name).second)
        return;
    Log::Error(fmt::format("[Storage] {} cannot be written: {}. The last saved state is kept.", name, reason));
    Keep(StorageProblem::CannotWrite);
}

void StorageProblems::ReportWritten(const std::string& name) {
    m_Failing.erase(name);
}

void StorageProblems::Keep(StorageProblem problem) {
    if (std::ranges::find(m_Untold, problem) == m_Untold.end())
        m_Untold.push_back(problem);
}

} // namespace plink
