#pragma once

#include "engine/scene/Callback.h"

namespace plink {

// Receives a service's answer: once, in a later frame, on the main thread. It is dropped if its owner is gone by then.
// An empty one is allowed wherever the caller does not care.
template <typename Answer>
using Reply = Callback<const Answer&>;

} // namespace plink
