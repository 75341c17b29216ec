#pragma once

#include "platform/Platform.h"
#include "platform/Sandbox.h"
#include "support/EngineTest.h"

namespace plink {

// Keeps a service's answer: pass it wherever a reply is asked for.
template <class Answer>
struct Awaited : Object {
    template <class Argument>
    operator Callback<Argument>() {
        return {this, [this](Argument answer) {
                    EXPECT_FALSE(value) << "answered twice";
                    value = answer;
                }};
    }

    std::optional<Answer> value;
};

// An empty engine with the platform started in a sandbox: for what needs storage or services but none of the scenes.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Start(); }
    // The engine must end before the sandbox.
    ~PlatformTest() override { m_Engine.reset(); }

    // Quits, and starts again with the settings as they are now. RestartEngine alone leaves the platform stopped.
    void Start() {
        RestartEngine();
        if (const auto problem = Platform::Start(m_Deployment, &m_Sandbox))
            throw std::runtime_error(problem->detail);
    }

    // Calls the request with its reply last, and runs frames until that is answered.
    template <class Answer, class Service, class Method, class... Arguments>
    static Answer Ask(Service&& service, Method request, Arguments&&... arguments) {
        Awaited<Answer> answer;
        (service.*request)(std::forward<Arguments>(arguments)..., answer);
        EXPECT_FALSE(answer.value) << "answered in the frame of the request";
        Platform::WaitForRequests();
        EXPECT_TRUE(RunUntil([&] { return answer.value.has_value(); })) << "never answered";
        return answer.value.value_or(Answer{});
    }

    Deployment m_Deployment{.dataFolder = Folder() / "data", .cloudFolder = Folder() / "cloud"};
    Sandbox m_Sandbox;
};

} // namespace plink
