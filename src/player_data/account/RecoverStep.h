#pragma once

#include "player_data/saves/SaveFileType.h"

#include <string>

namespace plink {

// The download of one kind of save during a recovery.
struct RecoverStep {
    enum class Status { NotStarted, Requested, Done };

    SaveFileType fileType = SaveFileType::USER;
    Status status = Status::NotStarted;
    std::string userId;
};

} // namespace plink
