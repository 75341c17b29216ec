/*
 * Assembles the HQ tab and the HUD's row of boost buttons, and wires them to the objects that
 * drive them. Each boost's container gets handles to its own button, halo, time pill and texts,
 * and the reset controller gets the same kind of handles plus a list of those containers. The HUD,
 * the boost containers and an HQ_RuntimeData must already exist under the root, because they are
 * looked up here and used without a check.
 */
#include "menus/hq/HQMenuScene.h"

#include "economy/EconomyScene.h"
#include "economy/boosts/BoostDataContainer.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "menus/hq/UI_BoostButtonsVisibility.h"
#include "menus/hq/UI_HQ.h"
#include "menus/shared/MenuParts.h"
#include "services/ads/AdsDataController.h"

namespace plink {

using namespace kit;
using namespace menus;

namespace {

constexpr Placement kBoostButton = At::Center(144, 144);

// The pill for a countdown, over the foot of a round button.
SceneObject& AddTimeBacking(UI_Button& button) {
    return AddCard({button, "Timer", At::BottomCenter(120, 44).Moved(0, -12)}, Surface::Pill).Owner();
}

void AddBoostButton(Widget& row, BoostDataContainer& boost) {
    // The type's name is both the object's name and the end of the icon's path, so a boost type
    // can't be renamed without its picture.
    const std::string name = NameOf(boost.m_BoostController->GetBoostType());
    auto& button = AddRoundButton<UI_Button>({row, name + "_Button", kBoostButton}, ButtonColor::Gold,
                                             "UI/UIAssets/UI_ICON_" + name);
    // A negative inset lets the icon reach 12 units past its parent on each side.
    button.Icon()->Place(At::Fill().Inset(-12));
    boost.m_ActivateButton = button;

    // The halo reaches 20 units past the 144 button on each side, 184 across in all. As first
    // sibling it lies behind the button's other parts, and it starts hidden.
    Image& halo = AddImage({button, "Halo", At::Fill().Inset(-20)}, "UI/UIAssets/HUD/BoostHalo");
    AddPulse(halo.Owner());
    halo.Owner().SetAsFirstSibling();
    halo.Owner().SetActive(false);
    boost.m_BoostActivatedIconFX = halo.Owner();

    SceneObject& timer = AddTimeBacking(button);
    boost.m_TimeBacking = timer;
    boost.m_ActiveTimeLeftText = AddText({timer, "Active"}, kOverIslandSmall.Colored(kGold));
    boost.m_CooldownTimeLeftText = AddText({timer, "Cooldown"}, kOverIslandSmall);
}

void AddResetButton(Widget& row, AdsDataController& reset) {
    auto& button = AddRoundButton<UI_Button>({row, "ResetBoosts", kBoostButton}, ButtonColor::Blue,
                                             "UI/UIAssets/UI_POPUP_RESETCOOLDOWN");
    button.Icon()->Place(At::Fill().Inset(-12));
    reset.m_ActivateButton = button;
    // Stored first, because the next line reaches the pill through this handle.
    reset.m_TimeBacking = AddTimeBacking(button);
    reset.m_CooldownTimeLeftText = AddText({*reset.m_TimeBacking, "Cooldown"}, kOverIslandSmall);
}

} // namespace

void AddHQMenu(SceneObject& root) {
    PlayerUIManager& hud = FindHud(root);
    hud.m_UIHQ = UI_HQ::Build(*hud.m_BottomSlidingPanel->m_HQTab, *root.GetInChildren<HQ_RuntimeData>());

    // Like the boosts, it stands outside the HUD, so that it counts on while that is hidden.
    auto& reset = root.AddChild("AdsDataController").Add<AdsDataController>();
    // The order of kBoostTypes is the order of the buttons in the row, and the reset button comes
    // last.
    for (const BoostType type : kBoostTypes) {
        BoostDataContainer& boost = FindBoost(root, type);
        AddBoostButton(*hud.m_BoostButtons, boost);
        reset.m_BoostContainers.emplace_back(boost);
    }
    AddResetButton(*hud.m_BoostButtons, reset);
    root.AddChild("BoostButtonsVisibility").Add<UI_BoostButtonsVisibility>().m_BoostButtons =
        hud.m_BoostButtons->Owner();
}

} // namespace plink
