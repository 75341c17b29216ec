/*
 * Builds the cheats panel: a scrolling list that holds a grid of buttons, followed by one button
 * for each achievement category that does not count Rudar. A cheat's button carries a component
 * that holds the function to run, so a plain cheat needs no more than a row in the table, while
 * the probes bring components of their own. The achievements and debug tools managers must exist
 * before BuildCheats runs, as their instances are dereferenced at once.
 */
#include "devtools/cheats/CheatsView.h"

#include "devtools/cheats/DebugProbes.h"
#include "devtools/cheats/DebugShowMeTheMoneyBtn.h"
#include "devtools/stage/ToolWidgets.h"
#include "economy/achievements/AchievementsDataManager.h"

namespace plink {

using namespace kit;
using enum DebugButtonFunction;

namespace {

// The text is borrowed, not owned: for an achievement, caption points into the category's id.
struct Cheat {
    const char* name;
    const char* caption;
    DebugButtonFunction function;
    ButtonColor color;
};

constexpr Cheat kCheats[] = {
    {"GiveMoney", "Give Rudar and Gems", GIVE_MONEYGEMS, ButtonColor::Gold},
    {"TakeMoney", "Take Rudar and Gems", TAKE_MONEYGEMS, ButtonColor::Red},
    {"SetNegative", "Set negative Rudar", SET_CURRENTKOINS_NEGATIVE, ButtonColor::Red},
    {"AddNegative", "Add negative Rudar", GENERATE_NEGATIVE_RUDAR, ButtonColor::Red},
    {"ResetAchievements", "Reset achievements", RESET_ACHIEVEMENTS, ButtonColor::Red},
    {"SpawnPirate", "Spawn a pirate", RARE_SPAWN, ButtonColor::Gold},
    {"SwitchAccount", "Switch account", SWITCH_ACCOUNT, ButtonColor::Wood},
};

// The name in the row is not read here, as the spot already carries it, so rows made on the fly
// leave it empty. Callers use the returned component to set what only their cheat needs.
DebugShowMeTheMoneyBtn& AddCheat(const Spot& spot, const Cheat& row) {
    UI_Button& button = AddToolButton(spot, row.color, row.caption);
    auto& cheat = button.Owner().Add<DebugShowMeTheMoneyBtn>();
    cheat.m_Button = button;
    cheat.m_Function = row.function;
    return cheat;
}

void AddCheats(Widget& grid) {
    for (const Cheat& row : kCheats)
        AddCheat({grid, row.name}, row);
    // The gift is no function of its own, so it rides on the one that does nothing.
    auto& gift = AddCheat({grid, "GiveBuilding"}, {"", "Give a building", SWITCH_ACCOUNT, ButtonColor::Gold});
    gift.m_Button->OnClick({&gift, &DebugShowMeTheMoneyBtn::GiveBuilding});
}

void AddAchievementCheats(Widget& list) {
    AddLabel({list, "Complete", At::Top(kFit)}, kHeading, "Complete a stage of");
    Widget& grid = AddToolGrid({list, "Achievements", At::Top(kFit)});
    for (const auto& [id, category] : AchievementsDataManager::Instance()->GetAchievements())
        if (!category.CountsRudar())
            AddCheat({grid, id}, {"", id.c_str(), COMPLETE_ACHIEVEMENT, ButtonColor::Green}).m_AchievementCategoryID =
                id;
}

void AddProbes(Widget& grid) {
    auto& showId =
        AddToolButton({grid, "ShowUserId"}, ButtonColor::Blue, "Show user id").Owner().Add<DebugGenerateRecoveryBtn>();
    // A click on the first button writes to both this label and the input field below, so both
    // must be set.
    showId.m_UserIDText = AddLabel({grid, "UserId"}, kCaption);
    AddToolButton({grid, "RecoverAccount"}, ButtonColor::Wood, "Recover account").Owner().Add<DebugRecoverAccountBtn>();
    showId.m_InputField = AddInputField({grid, "RecoveryKey"}, "Recovery key");
    AddToolButton({grid, "UpgradeFacility"}, ButtonColor::Wood, "Upgrade facility").Owner().Add<DebugUpgradeFacility>();

    DebugToolsManager& switches = *DebugToolsManager::Instance();
    Toggle& hideIcons = AddToggle({grid, "HideCollectionIcons"}, "Hide icons");
    // Set before the handler is added, so that showing the stored state does not call it. The
    // handler ignores the new value, so toggle and flag must agree from the start.
    hideIcons.SetOn(switches.m_HideCollectionIcons);
    hideIcons.OnValueChanged.Add(&switches, [&switches](bool) { switches.ToggleHideCollectionicons(); });
}

} // namespace

void BuildCheats(SceneObject& root) {
    SceneObject& sheet = AddCanvas(root, "Canvas", kCheatsOrder).Owner().AddChild("CheatsPanel");
    // It leaves the top bar in view, to show what a cheat has done.
    const auto panel = AddPanel(sheet, At::Between({0.0f, 0.02f}, {1.0f, 0.68f}).Inset(kScreenMargin, 0.0f), "Cheats");
    // Closing takes the whole root with it, not just the sheet.
    panel.close.OnClicked.Add(&root, &SceneObject::Destroy);

    Widget& list = *AddScrollList({panel.body, "List"}).m_Content;
    Widget& grid = AddToolGrid({list, "Buttons", At::Top(kFit)});
    AddCheats(grid);
    AddProbes(grid);
    AddAchievementCheats(list);
}

} // namespace plink
