#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files by full path, for what is not part of the player's save: screenshots, lists and logs.
namespace plink {

enum class Durability {
    // Waits for the disk.
    SurvivesPowerCut,
    // Leaves the writing to the operating system.
    SurvivesKill,
};

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// These two create the folders on the way, and give an error code that is false on success. A reader of a replaced
// file finds the old content or the new, never a part.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                                          Durability durability = Durability::SurvivesKill);
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& file, std::string_view bytes);
// Creates or truncates the file and writes it whole, in place: a kill may leave a part.
[[nodiscard]] std::error_code WriteWholeFile(const std::filesystem::path& file, std::string_view bytes,
                                             Durability durability);
// Waits until the folder's entries, such as a new name, are on the disk.
void SyncFolder(const std::filesystem::path& folder);

// Renames the file to the first free one of "name.damaged-1", "name.damaged-2" and so on (or another word than
// "damaged"), and gives that path.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view why = "damaged");

} // namespace plink
