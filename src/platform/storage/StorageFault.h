#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace plink {

// Why the disk refuses a step, in the terms in which the player is told: what the system says ("disk I/O error")
// goes only to the log.
enum class StorageFault {
    // No space is left, on the disk or within the process's limit.
    Full,
    // The folder or its file may not be changed: a read-only disk, or no right to write there.
    ReadOnly,
    // Another program holds it.
    InUse,
    // Anything else, such as a file that is not what it should be.
    Other,
};

// From an errno value.
StorageFault FaultOfSystemError(int error);
// The fault in a few plain English words, for the log: "the disk is full".
std::string_view Describe(StorageFault fault);

// A step that the disk refused. Its text is for the log.
class StorageError : public std::runtime_error {
public:
    StorageError(StorageFault fault, const std::string& what) : std::runtime_error(what), m_Fault(fault) {}
    StorageFault Fault() const { return m_Fault; }

private:
    StorageFault m_Fault;
};

} // namespace plink
