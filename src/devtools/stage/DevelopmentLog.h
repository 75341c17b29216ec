#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <deque>
#include <string>

namespace plink {

// Shows the last lines of the game's log in the Text on its object, from the moment that it is created.
class DevelopmentLog : public Component {
public:
    // Makes every level of the game's log write, and reach these views.
    static void Open();

private:
    void OnCreate() override;
    void OnAfterAnimation() override;
    void Append(LogLevel level, std::string_view message);

    std::deque<std::string> m_Lines;
};

} // namespace plink
