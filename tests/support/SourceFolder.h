#pragma once

#include <filesystem>

namespace plink {

// The project's src folder, for the tests that read the code. The build links to the assets that lie beside it.
inline std::filesystem::path SourceFolder() {
    namespace fs = std::filesystem;
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return fs::canonical(assets).parent_path() / "src";
}

} // namespace plink
