#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

namespace plink {

enum class StorageProblem {
    // Saved data was unreadable and has been moved aside.
    Damaged,
    // The disk is full or refuses writes. The last good state stays, and saving resumes as soon as it can.
    CannotWrite,
};

// Logs what goes wrong with storage as an error, and keeps it until the game is ready to tell the player.
class StorageProblems {
public:
    // The oldest problem that the player has not been told of.
    std::optional<StorageProblem> Take();

    void ReportDamaged(const std::string& name, const std::string& detail);
    // Reports once for each name until a write of it succeeds again.
    void ReportWriteFailed(const std::string& name, const std::string& reason);
    void ReportWritten(const std::string& name);

private:
    void Keep(StorageProblem problem);

    std::deque<StorageProblem> m_Untold;
    std::set<std::string> m_Failing;
};

} // namespace plink
