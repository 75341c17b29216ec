/*
 * Keeps lists of user ids as text files, in one folder per environment. Write stores a page under
 * a name made from its marker and its count, Files finds the stored pages again, and Read turns
 * one back into ids. Failures come back as false, an empty list or no value.
 */
#include "services/admin/UserIdLists.h"

#include "foundation/Logging.h"
#include "platform/Platform.h"
#include "platform/cloud/CloudNames.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "player_data/cloud/JsonText.h"

#include <fmt/format.h>

namespace plink::UserIdLists {

namespace fs = std::filesystem;

namespace {

// Far above the game's own ids, and well below what a file name may hold with "_1000.txt" after it.
constexpr std::size_t kLongestId = 100;

} // namespace

bool IsListable(std::string_view id) {
    return IsSafeSegment(id) && id.size() <= kLongestId;
}

fs::path FolderOf(eHost env) {
    return Platform::GetDevice().DataFolder() / (env == eHost::DEVELOPMENT ? "DEV" : "LIVE");
}

fs::path DownloadFolderOf(eHost env) {
    return FolderOf(env) / "uad";
}

bool Write(eHost env, const std::string& marker, const std::vector<std::string>& ids) {
    // An empty marker with 1000 ids gives "00_1000.txt". The same marker and count replace the
    // earlier file.
    const std::string name = fmt::format("{}_{}.txt", marker.empty() ? "00" : marker, ids.size());
    const std::error_code error = ReplaceFile(FolderOf(env) / name, JsonText(ids) + "\n");
    if (error)
        Logging::LogError(fmt::format("[WriteUserId] {} cannot be written: {}", name, error.message()));
    return !error;
}

std::vector<fs::path> Files(eHost env) {
    std::vector<fs::path> files;
    // With an error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(env), ignored)) {
        const fs::path& file = entry.path();
        if (entry.is_regular_file(ignored) && file.extension() == ".txt" && IsSafeSegment(file.stem().string()))
            files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

std::optional<std::vector<std::string>> Read(const fs::path& file) {
    // Parsing without exceptions turns an unreadable or broken file into a value that is no array,
    // so it ends as no list. An empty array passes and gives an empty list.
    const Json ids = Json::parse(ReadWholeFile(file).value_or(""), nullptr, false);
    if (!ids.is_array() || !std::all_of(ids.begin(), ids.end(), [](const Json& id) { return id.is_string(); }))
        return std::nullopt;
    return ids.get<std::vector<std::string>>();
}

} // namespace plink::UserIdLists
