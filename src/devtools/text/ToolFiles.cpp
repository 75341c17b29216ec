/*
 * Joins a tool's file name to the data folder and replaces the file there; the failure is logged
 * here, so a caller may ignore the returned false.
 */
#include "devtools/text/ToolFiles.h"

#include "foundation/Logging.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

namespace plink {

std::filesystem::path ToolFile(std::string_view name) {
    return Platform::Settings().dataFolder / name;
}

bool WriteToolFile(std::string_view name, std::string_view content) {
    const std::error_code error = ReplaceFile(ToolFile(name), content);
    if (error)
        Logging::LogError(fmt::format("[WriteFile] unable to write {}: {}", name, error.message()));
    return !error;
}

} // namespace plink
