/*
 * Turns the analytics log, one JSON object a line, into short texts for comparison.
 */
#include "support/SentAnalytics.h"

#include "foundation/text/Strings.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace plink {

std::vector<std::string> SentAnalytics(const std::filesystem::path& dataFolder) {
    std::vector<std::string> events;
    // A file that cannot be read counts as no events.
    const std::string lines = ReadWholeFile(dataFolder / "analytics.jsonl").value_or("");
    for (const std::string_view line : Strings::SplitViews(lines, "\n", Strings::EmptyPieces::Drop)) {
        // Keeps the parameters in their written order; a malformed line throws.
        const auto event = nlohmann::ordered_json::parse(line);
        events.push_back(event.at("event").get<std::string>() + " " + event.at("parameters").dump());
    }
    return events;
}

} // namespace plink
