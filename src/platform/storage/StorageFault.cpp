/*
 * Sorts errno values into the few faults that storage code tells apart, and gives each fault a
 * fixed wording.
 */
#include "platform/storage/StorageFault.h"

#include <cerrno>

namespace plink {

StorageFault FaultOfSystemError(int error) {
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return StorageFault::Full;
    case EROFS:
    case EACCES:
    case EPERM:
        return StorageFault::ReadOnly;
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY:
        return StorageFault::InUse;
    default:
        return StorageFault::Other;
    }
}

// The views refer to string literals, so they stay valid for the whole run.
std::string_view Describe(StorageFault fault) {
    switch (fault) {
    case StorageFault::Full:
        return "the disk is full";
    case StorageFault::ReadOnly:
        return "the folder is read-only";
    case StorageFault::InUse:
        return "another program is using it";
    case StorageFault::Other:
        break;
    }
    // Reached for Other and for a value outside the enumerators.
    return "the file cannot be used";
}

} // namespace plink
