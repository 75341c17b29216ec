#pragma once

#include "player_data/cloud/BackOff.h"
#include "player_data/saves/SaveFileType.h"

#include <string>

namespace plink {

// The download of one kind of save during a recovery.
struct RecoverStep {
    enum class Status { NotStarted, Requested, Done };

    SaveFileType fileType = SaveFileType::USER;
    Status status = Status::NotStarted;
    std::string userId;
    // Reads of this kind that failed or could not be understood, one after another, and the wait before the next.
    BackOff retries{2.0f, 30.0f};
};

} // namespace plink
