#pragma once

namespace plink {

// How far a recovery from the cloud has come. START, found at start-up, means that the device holds half an account.
enum class RecoveryModeEnum { NONE, START, ENDED };

} // namespace plink
