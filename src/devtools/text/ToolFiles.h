#pragma once

#include <filesystem>
#include <string_view>

namespace plink {

// Where the text tools read and write: a file of that name in the app's data folder.
std::filesystem::path ToolFile(std::string_view name);
// Replaces that file. False, with an error in the log, when it cannot be written.
bool WriteToolFile(std::string_view name, std::string_view content);

} // namespace plink
