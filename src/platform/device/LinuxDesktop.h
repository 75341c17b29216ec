#pragma once

#include "platform/device/Desktop.h"

#include <memory>

namespace plink {

// The user's real desktop, with its keyring, notification service and programs. It does without any that is absent.
std::unique_ptr<Desktop> MakeLinuxDesktop();

} // namespace plink
