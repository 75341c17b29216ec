#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

class UI_TextmeshWithUnderlay;

// The panel that says what a prestige gives and costs, and starts it.
class UI_PrestigeInfo : public Component {
public:
    static void Build(SceneObject& root);

    // Acts only once.
    void OnPrestrigeButtonPressed();

private:
    void OnStart() override;

    Handle<UI_TextmeshWithUnderlay> m_SparksAmountText, m_BonusGainText, m_CurrentLevelText, m_CurrentBonusText;
    // The cutscene.
    ObjectTemplate m_PrestigePlaceholder;
    bool m_PrestigedButtonPressed = false;
};

} // namespace plink
