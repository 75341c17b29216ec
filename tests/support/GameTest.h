#pragma once

#include "app/driver/Driver.h"
#include "support/EngineTest.h"

#include <sstream>

namespace plink {

// A test of the whole game. It takes the driver's commands (tests/play/README.md), and between them may call the
// managers directly and run frames. No pirates come unless it asks for them.
//
//     Play("begin\n skip-tutorial\n give gems 100");
//     EXPECT_EQ(UserAccountManager::Instance()->m_UserData.m_Gems, 100);
class GameTest : public EngineTest {
protected:
    GameTest();

    // Runs the lines. The first that fails ends the test.
    void Play(std::string_view script);

    // What `state` and `dump` have printed.
    std::ostringstream m_Printed;
    Driver m_Driver;
};

} // namespace plink
