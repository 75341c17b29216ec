#pragma once

#include "platform/Platform.h"
#include "platform/Sandbox.h"
#include "support/EngineTest.h"

namespace plink {

// An empty engine with the platform started in a sandbox: for what needs storage or services but none of the scenes.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() {
        EXPECT_EQ(Platform::Start({.dataFolder = Folder() / "data", .cloudFolder = Folder() / "cloud"}, &m_Sandbox),
                  std::nullopt);
    }
    // The engine must end before the sandbox.
    ~PlatformTest() override { m_Engine.reset(); }

    Sandbox m_Sandbox;
};

} // namespace plink
