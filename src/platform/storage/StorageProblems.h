#pragma once

#include "platform/storage/StorageFault.h"

#include <deque>
#include <functional>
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

// What the player is to be told.
struct StorageNotice {
    StorageProblem problem;
    // Why, for a write that failed.
    StorageFault fault = StorageFault::Other;
    // The writes have been failing since the player was first told.
    bool isReminder = false;

    friend bool operator==(const StorageNotice& notice, StorageProblem problem) { return notice.problem == problem; }
};

// Logs what goes wrong with storage as an error, and keeps it until the game is ready to tell the player. While writes
// keep failing the player is reminded, at most once a minute, so that nobody plays on for long believing that the
// game saves.
class StorageProblems {
public:
    static constexpr double kReminderSeconds = 60.0;

    // `now` gives the seconds on the clock that reminders go by; without one there are none.
    explicit StorageProblems(std::function<double()> now = {});

    // The oldest notice that the player has not been given.
    std::optional<StorageNotice> Take();

    void ReportDamaged(const std::string& name, const std::string& detail);
    void ReportWriteFailed(const std::string& name, const std::string& reason, StorageFault fault);
    void ReportWritten(const std::string& name);
    // Some write has failed since the last that succeeded for the same file.
    bool IsFailing() const { return !m_Failing.empty(); }

private:
    void Keep(const StorageNotice& notice);

    std::function<double()> m_Now;
    std::deque<StorageNotice> m_Untold;
    std::set<std::string> m_Failing;
    std::optional<double> m_LastReminder;
};

} // namespace plink
