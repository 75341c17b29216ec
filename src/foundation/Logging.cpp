#include "foundation/Logging.h"

#include "engine/core/Log.h"

namespace plink {

void Logging::LogError(std::string_view message) {
    plink::Log::Error(message);
}

} // namespace plink
