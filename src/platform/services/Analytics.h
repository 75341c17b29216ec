#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plink {

using AnalyticsValue = std::variant<std::string, int, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Appends events to a file, one JSON object a line: {"time":1772452800,"event":"hqlevel","parameters":{"level":3}}.
// Nothing leaves the machine. A full file takes the place of the one before it, so there are never more than two.
class Analytics {
public:
    static constexpr uintmax_t kMaxFileBytes = 1024 * 1024;

    explicit Analytics(std::filesystem::path file) : m_File(std::move(file)) {}

    void Send(const std::string& event, const AnalyticsParameters& parameters = {});

    // Writes the events sent so far, as the platform does after each frame. Those that cannot be written are lost.
    void Flush();
    const std::filesystem::path& File() const { return m_File; }

private:
    std::filesystem::path m_File;
    std::string m_Unwritten;
};

} // namespace plink
