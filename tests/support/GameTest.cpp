/*
 * Ties the driver to the test's engine, with data and cloud folders below the test's own, and
 * stops a script at its first failing line.
 */
#include "support/GameTest.h"

#include "foundation/text/Strings.h"

namespace plink {

GameTest::GameTest()
    : m_Driver(m_Engine, {.dataFolder = Folder() / "data", .cloudFolder = Folder() / "cloud"}, m_Printed) {
    Play("raids off");
}

void GameTest::Play(std::string_view script) {
    for (const std::string_view line : Strings::SplitViews(script, "\n"))
        if (const auto failure = m_Driver.Run(line))
            throw CommandFailure(std::string(Strings::Trim(line)) + ": " + *failure);
}

} // namespace plink
