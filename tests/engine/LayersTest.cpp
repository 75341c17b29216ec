#include "support/SourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace plink {
namespace {

namespace fs = std::filesystem;

// The include paths of the engine and the platform hold no game folder. This closes the way round them, and keeps the
// system libraries out of the game.
TEST(LayersTest, NoSourceIncludesWhatItsLayerMustNot) {
    const fs::path src = SourceFolder();
    const std::regex escapesItsPath(R"(#include ["<](/|.*\.\./).*)");
    const std::regex systemLibrary(R"(#include <(SDL|GLES|EGL|AL/|sqlite|curl/).*)");

    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const fs::path name = entry.path().lexically_relative(src);
        const bool isGame = *name.begin() != "engine" && *name.begin() != "platform";
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            if (line.starts_with("#include")) {
                EXPECT_FALSE(regex_match(line, escapesItsPath) || (isGame && regex_match(line, systemLibrary)))
                    << name << ": " << line;
            }
    }
    EXPECT_GT(files, 0);
}

// The player's program links neither the developer tools nor the operator's console. Their own folders, and the
// programs that carry them, are the only ones that may know of them.
TEST(LayersTest, OnlyTheirOwnProgramsKnowOfTheToolsAndTheConsole) {
    const fs::path src = SourceFolder();
    const std::pair<std::regex, std::vector<std::string>> rules[] = {
        {std::regex(R"(#include "(devtools|app/development)/.*)"), {"devtools/", "app/development/", "app/driver/"}},
        {std::regex(R"(#include "(services/admin|app/admin)/.*)"), {"services/admin/", "app/admin/", "app/driver/"}},
    };
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().lexically_relative(src).generic_string();
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            for (const auto& [include, owners] : rules) {
                const bool isOwner =
                    std::ranges::any_of(owners, [&](const auto& owner) { return name.starts_with(owner); });
                EXPECT_TRUE(isOwner || !regex_match(line, include)) << name << ": " << line;
            }
    }
}

} // namespace
} // namespace plink
