#include "support/SourceFolder.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace plink
