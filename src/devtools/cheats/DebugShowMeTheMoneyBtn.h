#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

#include <string>

namespace plink {

class UI_Button;

enum class DebugButtonFunction {
    GIVE_MONEYGEMS,
    TAKE_MONEYGEMS,
    // These two put malformed numbers into play, to try the reports of big-number errors.
    SET_CURRENTKOINS_NEGATIVE,
    GENERATE_NEGATIVE_RUDAR,
    // Does nothing.
    SWITCH_ACCOUNT,
    RESET_ACHIEVEMENTS,
    COMPLETE_ACHIEVEMENT,
    RARE_SPAWN
};

// A cheat button. It listens to a UI_Button or, without one, takes the clicks on its own object. It is dead outside the
// DEVELOPMENT environment unless it is allowed there. The player must be loaded when it is pressed.
class DebugShowMeTheMoneyBtn : public Component, public PointerListener {
public:
    void HandleClick();
    static void DebugAddGems();
    // As much as that many taps earn.
    static void DebugAddRudar(int multi);
    // Puts a hut into the inventory.
    void GiveBuilding();

    // Unless it is set, the one on the same object.
    Handle<UI_Button> m_Button;
    bool m_UseEvenInProduction = false;
    // The account that SWITCH_ACCOUNT would switch to; that function does nothing yet, so nothing reads it.
    std::string m_SwitchAccountID;
    // For COMPLETE_ACHIEVEMENT.
    std::string m_AchievementCategoryID;
    DebugButtonFunction m_Function = DebugButtonFunction::GIVE_MONEYGEMS;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent&) override;

    bool IsAllowed() const;

    bool m_ButtonFound = false;
};

} // namespace plink
