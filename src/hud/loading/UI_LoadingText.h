#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Text;

// The loading screen's blinking status line. It also tells of account checks and of a recovery's progress.
class UI_LoadingText : public Component {
public:
    void UpdateLoadingText(int num, int total);
    // Shows the status as it is.
    void UpdateGenericLoadingText(const std::string& status);

    Handle<Text> m_LoadingTextComponent;
    // In radians a second.
    float m_FlickerRate = 10.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

    double m_StartTime = 0.0;
};

} // namespace plink
