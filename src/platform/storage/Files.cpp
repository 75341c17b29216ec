/*
 * Reads, writes, appends and renames whole files, and gives failures of the system as error codes
 * or empty results. The three ways of writing share one loop and differ in the open flag.
 * Replacing writes a draft beside the file and renames it over the file at the end, while the
 * other two work on the file itself.
 */
#include "platform/storage/Files.h"

#include "platform/storage/FileDescriptor.h"

#include <array>
#include <cerrno>

namespace plink {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The mode is an open flag that decides about old content: O_TRUNC drops it, O_APPEND writes after
// it. After an error, part of the bytes may already be in the file.
std::error_code Write(const std::filesystem::path& file, int mode, std::string_view bytes, Durability durability) {
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return error;

    const FileDescriptor output(file, O_WRONLY | O_CREAT | mode);
    if (!output)
        return LastError();
    // One call may take only a part: when 4096 of 10000 bytes go, 5904 are left for the next turn.
    // A call that a signal interrupted is repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(output.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return LastError();
    }
    if (durability == Durability::SurvivesPowerCut && fsync(output.Number()) != 0)
        return LastError();
    return {};
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    const FileDescriptor input(file, O_RDONLY);
    if (!input)
        return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    // Zero means the end of the file. A negative count is an error, and unless a signal caused it,
    // what was read so far is given up.
    while (const ssize_t count = read(input.Number(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    // Being in the same folder keeps the rename within one file system, where it swaps the content
    // in one step.
    const std::filesystem::path draft = file.string() + ".part";
    std::error_code error = Write(draft, O_TRUNC, bytes, durability);
    if (!error)
        std::filesystem::rename(draft, file, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // The new name is on the disk only once its folder is.
    if (durability == Durability::SurvivesPowerCut)
        SyncFolder(file.parent_path());
    return {};
}

std::error_code WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
    return Write(file, O_TRUNC, bytes, durability);
}

void SyncFolder(const std::filesystem::path& folder) {
    if (const FileDescriptor opened(folder, O_RDONLY | O_DIRECTORY); opened)
        fsync(opened.Number());
}

std::error_code AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
    return Write(file, O_APPEND, bytes, Durability::SurvivesKill);
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view why) {
    std::error_code error;
    std::filesystem::path aside;
    int number = 0;
    do
        aside = file.string() + "." + std::string(why) + "-" + std::to_string(++number);
    while (std::filesystem::exists(aside, error));
    std::filesystem::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

} // namespace plink
