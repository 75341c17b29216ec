#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

// The index of what is shipped: every file below assets/, and every file that the build made below generated/, by its
// path from there, such as "tables/hq_costs.csv". A name is only ever looked up here, never joined into a file path,
// so a name from a save or a mail cannot reach any other file.
class Resources {
public:
    static bool Exists(std::string_view name);
    // The file's bytes; none, without an error, for a name that is not shipped.
    static std::optional<std::string> Read(std::string_view name);
    // The file's bytes; for a name that is not shipped, an error in the log and an empty text.
    static std::string Require(std::string_view name);
    // The names that begin with the prefix, in alphabetical order.
    static std::vector<std::string> List(std::string_view prefix);
    // The same for the files of one kind below a folder, each without the folder and the extension.
    static std::vector<std::string> ListNames(std::string_view folder, std::string_view prefix,
                                              std::string_view extension);

    // Logs the one error of a malformed asset, as "name:line: problem".
    static void ReportMalformed(std::string_view name, int line, std::string_view problem);
};

} // namespace plink
