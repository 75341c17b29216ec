/*
 * Gathers events in memory as lines of JSON and appends them to a file together at each flush.
 * Neither step takes a lock, so both belong on one thread.
 */
#include "platform/services/Analytics.h"

#include "engine/core/Clock.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace plink {

void Analytics::Send(const std::string& event, const AnalyticsParameters& parameters) {
    using Json = nlohmann::ordered_json;
    // The ordered type keeps the fields as listed here. An event without parameters still gets an
    // empty object, and a repeated name keeps its last value.
    Json line{{"time", static_cast<int64_t>(Clock::UnixSeconds())}, {"event", event}, {"parameters", Json::object()}};
    for (const auto& [name, value] : parameters)
        line["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
    // Invalid UTF-8 is replaced, where the default would throw.
    m_Unwritten += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

void Analytics::Flush() {
    if (m_Unwritten.empty())
        return;
    std::error_code error;
    // Checked before appending: 1,048,000 bytes and 1,000 new ones exceed 1,048,576, so the file
    // is renamed first. A file that does not exist yet sets the error and skips this.
    if (const uintmax_t size = std::filesystem::file_size(m_File, error);
        !error && size + m_Unwritten.size() > kMaxFileBytes)
        std::filesystem::rename(m_File, m_File.string() + ".old", error);
    // A full disk is reported by the saves, which matter more.
    std::ignore = AppendToFile(m_File, std::exchange(m_Unwritten, {}));
}

} // namespace plink
