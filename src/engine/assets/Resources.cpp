/*
 * Answers requests for assets from an index that is built once, on first use, and maps relative
 * names to full paths. Lookups and listings touch only that index, while Read goes to the disk
 * every time.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace plink {

namespace {

namespace fs = std::filesystem;
using Index = std::map<std::string, std::string, std::less<>>;

Index Scan() {
    std::error_code error;
    // The Linux link to the running program; two levels up, /opt/game/bin/game gives /opt/game.
    const fs::path installation = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    Index index;
    // A name found in both folders keeps its file from the first, since emplace does not
    // overwrite.
    for (const char* folder : {"assets", "generated"}) {
        const fs::path root = installation / folder;
        // With an error code, a folder that does not exist yields no entries instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root, error))
            if (entry.is_regular_file(error))
                index.emplace(entry.path().native().substr(root.native().size() + 1), entry.path().native());
    }
    return index;
}

const Index& Shipped() {
    static const Index index = Scan();
    return index;
}

} // namespace

bool Resources::Exists(std::string_view name) {
    return Shipped().contains(name);
}

std::optional<std::string> Resources::Read(std::string_view name) {
    const auto found = Shipped().find(name);
    if (found == Shipped().end())
        return std::nullopt;
    // Opened at its end, so that the position tells the size. A file that fails to open gets size
    // 0 and then fails at the seek, whereas an empty file reads as an empty text.
    std::ifstream file(found->second, std::ios::binary | std::ios::ate);
    std::string bytes(file ? std::size_t(file.tellg()) : 0, '\0');
    if (!file.seekg(0).read(bytes.data(), std::streamsize(bytes.size())))
        return std::nullopt;
    return bytes;
}

std::string Resources::Require(std::string_view name) {
    std::optional<std::string> bytes = Read(name);
    if (!bytes)
        Log::Error(fmt::format("{}: missing or unreadable", name));
    return std::move(bytes).value_or("");
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    std::vector<std::string> names;
    // The index is sorted, so names that share a prefix lie together and the first one without it
    // ends the search.
    for (auto entry = Shipped().lower_bound(prefix); entry != Shipped().end() && entry->first.starts_with(prefix);
         ++entry)
        names.push_back(entry->first);
    return names;
}

std::vector<std::string> Resources::ListNames(std::string_view folder, std::string_view prefix,
                                              std::string_view extension) {
    std::vector<std::string> names;
    // With the folder "pictures/" and the extension ".svg", "pictures/UI/A.svg" becomes "UI/A".
    for (const std::string& file : List(fmt::format("{}{}", folder, prefix)))
        if (file.ends_with(extension))
            names.push_back(file.substr(folder.size(), file.size() - folder.size() - extension.size()));
    return names;
}

void Resources::ReportMalformed(std::string_view name, int line, std::string_view problem) {
    Log::Error(fmt::format("{}:{}: {}", name, line, problem));
}

} // namespace plink
