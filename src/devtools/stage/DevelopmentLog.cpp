/*
 * Carries log lines from Logging to the views through the LineWritten event: Open has it raised
 * for each message, and each view stores the lines and joins them into its Text in
 * OnAfterAnimation.
 */
#include "devtools/stage/DevelopmentLog.h"

#include "engine/core/Local.h"
#include "engine/ui/Text.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"

namespace plink {
namespace {

constexpr std::size_t kLinesKept = 30;

struct LineWritten : Event<LogLevel, std::string_view> {};

} // namespace

void DevelopmentLog::Open() {
    Logging::WriteEverything(
        [](LogLevel level, std::string_view message) { Local<LineWritten>().Raise(level, message); });
}

void DevelopmentLog::OnCreate() {
    Local<LineWritten>().Add(this, &DevelopmentLog::Append);
}

void DevelopmentLog::Append(LogLevel level, std::string_view message) {
    m_Lines.emplace_back(level == LogLevel::Error ? "ERROR " : "").append(message);
    // With 30 lines held, the 31st pushes out the oldest.
    if (m_Lines.size() > kLinesKept)
        m_Lines.pop_front();
}

void DevelopmentLog::OnAfterAnimation() {
    Owner().Get<Text>()->SetText(Strings::Join(std::vector(m_Lines.begin(), m_Lines.end()), "\n"));
}

} // namespace plink
