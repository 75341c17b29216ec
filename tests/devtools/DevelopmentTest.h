#pragma once

#include "app/development/Development.h"
#include "support/GameTest.h"

namespace plink {

// A test of the development build. Its scripts start that program, in the DEVELOPMENT environment.
class DevelopmentTest : public GameTest {
protected:
    DevelopmentTest() {
        m_Driver.AddProgram("dev", StartDevelopment);
        Play("program dev\n set environment DEVELOPMENT");
    }

    // By its button in the launcher.
    void OpenTool(const std::string& name) { Play("press f2\n wait 0.3\n tap " + name + "\n wait 0.3"); }

    template <class T>
    static T& InScene() {
        T* found = Scenes::ActiveRoot().GetInChildren<T>();
        if (!found)
            throw std::runtime_error(std::string("the scene has no ") + typeid(T).name());
        return *found;
    }
};

} // namespace plink
