#pragma once

#include "player_data/cloud/eHost.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files in which the console keeps the user ids that it has listed: one for each page, a JSON array on one line.
namespace plink::UserIdLists {

// Whether a folder of "users" is worth listing. Any player may make one, and a name too long for a file would stop the
// listing, whose files are named after ids, and the download, whose files are.
bool IsListable(std::string_view id);

// "DEV" or "LIVE" in the console's data folder.
std::filesystem::path FolderOf(eHost env);
// Where the downloaded user files go, in a folder for each list.
std::filesystem::path DownloadFolderOf(eHost env);

// The file is named after the last id of the page before, or "00", and the number of ids. A failure is logged.
bool Write(eHost env, const std::string& marker, const std::vector<std::string>& ids);
// In the order of their names.
std::vector<std::filesystem::path> Files(eHost env);
// None when the file cannot be read or is not a list. The ids themselves are not tested.
std::optional<std::vector<std::string>> Read(const std::filesystem::path& file);

} // namespace plink::UserIdLists
