/*
 * Sets up the unlock feedback: a manager on a child of the HUD's object, with its curve, the top
 * bar, three category tab buttons and a set of hidden icons on the effects canvas.
 * BuildUnlockFeedback reads those parts from the HUD, so they have to be set before it is called.
 */
#include "hud/HudViews.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/unlocks/UI_FeedbackUnlockIcon.h"
#include "hud/unlocks/UnlockFeedbackManager.h"

namespace plink::hud {

using namespace kit;

namespace {

UI_FeedbackUnlockIcon& AddFlyingIcon(SceneObject& canvas) {
    Widget& root = AddGroup({canvas, "UnlockIcon", At::Center(208, 208)});
    root.SetTakesTouches(true);
    root.Owner().SetActive(false);
    Image& medal = AddIcon({root, "Medal"}, HudPicture("medal"));
    AddPopIn(medal.Owner());
    auto& icon = root.Owner().Add<UI_FeedbackUnlockIcon>();
    icon.m_DisplayIcon = AddIcon({medal, "Icon", At::Fill().Inset(kGap)});
    return icon;
}

} // namespace

void BuildUnlockFeedback(PlayerUIManager& hud) {
    auto& manager = hud.Owner().AddChild("UnlockFeedbackManager").Add<UnlockFeedbackManager>();
    // A quadratic ease-in starts slowly: half of the time gives 0.5 * 0.5 = 0.25 of the way.
    manager.m_LerpCurve = {{0.0f, 0.0f}, {1.0f, 1.0f, Ease::InQuad}};
    manager.m_Topbar = hud.m_TopBar;
    manager.m_FacilityTabButton = hud.m_CatFacilities->Owner();
    manager.m_BuildingTabButton = hud.m_CatBuildings->Owner();
    manager.m_TroopsTabButton = hud.m_CatTroops->Owner();
    // One icon is made per slot, so the manager's limit has to be final before this loop.
    for (int slot = 0; slot < manager.m_MaxIconPerCycle; ++slot)
        manager.m_DisplayIcons.emplace_back(AddFlyingIcon(*hud.m_FXCanvas));
}

} // namespace plink::hud
