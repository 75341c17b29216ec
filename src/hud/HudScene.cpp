/*
 * Builds the object trees of the loading screen and the main HUD and hands the parts to the
 * components that run them. AddHud creates the PlayerUIManager first, then its canvases, then the
 * places and bars on those canvases, as each step uses handles that an earlier one stored in the
 * manager. RegisterHudTemplates only records build functions, by panel or by name, for popups and
 * overlays that are made later. FindHud gives later builders the same manager.
 */
#include "hud/HudScene.h"

#include "economy/hq/HQ_RuntimeData.h"
#include "hud/HudViews.h"
#include "hud/SortOrder.h"
#include "hud/loading/UI_LoadingBar.h"
#include "hud/loading/UI_LoadingText.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Loading.h"
#include "hud/panels/UI_MainCanvasScript.h"
#include "hud/panels/UI_Panel.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "hud/popups/UI_ErrorMessage.h"
#include "hud/popups/UI_Popup.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "hud/top_bar/UI_BoostDisplayController.h"
#include "screens/notices/UI_PrivacyPolicy.h"

namespace plink {

using namespace kit;
using namespace hud;

namespace {

constexpr float kBottomBarHeight = 48.0f;

// Stores the canvases in the manager, so it must run before anything is built on them. The layers
// stand below the HUD's own object, while the canvases for panels, popups, tooltips and messages
// stand below the root with an order of their own.
void AddCanvases(PlayerUIManager& hud, SceneObject& root) {
    const auto addLayer = [&](const char* name) { return &Spot(hud, name).Add<Canvas>().Owner(); };
    hud.m_BoostBarCanvas = addLayer("BoostBarCanvas");
    hud.m_CurrencyBarCanvas = addLayer("CurrencyBarCanvas");
    hud.m_MainCanvas = addLayer("MainCanvas");
    hud.m_EditModeButtonsCanvas = addLayer("EditModeButtonsCanvas");
    // The one layer that starts switched off.
    hud.m_EditModeButtonsCanvas->SetActive(false);
    hud.m_TopBarCanvas = addLayer("TopBarCanvas");
    hud.m_FXCanvas = addLayer("FXCanvas");

    AddCanvas(root, "UICanvas", kPanelOrder).Owner().Add<UI_UICanvasScript>();
    hud.m_PopupCanvas = AddCanvas(root, "PopupCanvas", kPopupOrder).Owner();
    hud.m_TooltipCanvas = AddCanvas(root, "TooltipCanvas", kTopmostOrder).Owner();

    Canvas& messages = AddCanvas(root, "MessageCanvas", kTopmostOrder);
    hud.m_ErrorParent = AddColumn({messages, "Messages"}, kSmallGap).Owner();
    hud.LiftMessages(false);
    hud.m_ErrorMessageTemplate = {"FloatingMessage", UI_ErrorMessage::Build};
}

// The places that other parts of the game fill.
void AddPlaces(PlayerUIManager& hud) {
    hud.m_HotButtonPanel = AddGroup({*hud.m_MainCanvas, "HotButtons", At::TopLeft(0, 0)});
    hud.m_ButtonYInterval = -172.0f;
    // The captions under the buttons are wider than the buttons, and keep the margin at the screen's edge too.
    hud.m_PositionsByShape.push_back({hud.m_HotButtonPanel, {128, -240}, {128, -352}});

    hud.m_BoostButtons = AddRow({*hud.m_BoostBarCanvas, "BoostButtons", At::Bottom(176).Pivoted(0.5f, 0.5f)}, kWideGap);
    hud.m_BoostButtons->Owner().Add<UI_BoostDisplayController>();
    // Measured from the bottom edge, so the larger number lifts the row by 128 on a tall screen.
    hud.m_PositionsByShape.push_back({hud.m_BoostButtons, {0, 224}, {0, 352}});

    hud.m_EditModeButtonGroup =
        AddGroup({*hud.m_EditModeButtonsCanvas, "EditModeButtons", At::Bottom(240).Pivoted(0.5f, 0.5f)});
    hud.m_PositionsByShape.push_back({hud.m_EditModeButtonGroup, {0, 152}, {0, 252}});
}

} // namespace

void RegisterHudTemplates() {
    UI_Panel::Register(PanelEnum::UI_Popup, UI_Popup::Build);
    UI_Panel::Register(PanelEnum::UI_Popup_ItemInfo, UI_Popup_ItemInfo::Build);
    Templates::Register(UI_Loading::kTemplate, UI_Loading::Build);
    Templates::Register("Prefab/UI/UI_PrivacyPolicy", UI_PrivacyPolicy::Build);
}

void AddLoadingScreen(SceneObject& root) {
    Canvas& canvas = AddCanvas(root, "LoadingCanvas", kLoadingOrder);
    canvas.Owner().Add<UI_MainCanvasScript>();
    // The picture takes the touches, so that they reach nothing behind the loading screen.
    AddImage({canvas, "Sky"}, "sheets/sky").SetTakesTouches(true);
    AddIcon({canvas, "Island", At::Between({0.08f, 0.19f}, {0.92f, 0.75f})}, "sheets/island");
    // The corners are fractions of the canvas. The logo begins at 0.73 and the island ends at
    // 0.75, so the two overlap slightly.
    AddIcon({canvas, "Logo", At::Between({0.1f, 0.73f}, {0.9f, 0.96f})}, "UI/UIAssets/Logo");

    Widget& footer = AddColumn({canvas, "Progress", At::Point({0.5f, 0.07f}, 880, 168)});
    footer.Owner().Add<UI_LoadingText>().m_LoadingTextComponent = AddLabel({footer, "Status"}, kOverIsland);
    AddProgressBar({footer, "Bar", At::Center(720, 56)}, kGold).track.Owner().Add<UI_LoadingBar>();
}

void AddHud(SceneObject& root) {
    // The panel stack gets a name and a build function for its backdrop; the backdrop itself is
    // not built here.
    root.AddChild("UI_Panel").Add<UI_Panel>().darkenedTemplate = {
        "UI_DarkenedPrefab", [](SceneObject& backdrop) { AddBackdrop(Spot::On(backdrop)); }};
    root.AddChild("PopupQueue").Add<PopupQueue>();
    auto& screens = root.AddChild("UI_Transition_Interface").Add<UI_Transition_Interface>();

    auto& hud = AddCanvas(root, "HUD", kHudOrder).Owner().Add<PlayerUIManager>();
    AddCanvases(hud, root);
    AddPlaces(hud);
    // The order from here on matters: the menu frame needs the top bar, and the unlock feedback
    // needs both.
    BuildTopBar(hud, screens);
    BuildCurrencyDisplay(hud);
    BuildMenuFrame(hud);
    hud.m_IPhoneXBottom = AddImage({*hud.m_MainCanvas, "BottomBar", At::Bottom(kBottomBarHeight)}, HudPicture("plank"));
    // A solid plank: a touch on it reaches nothing behind, a troop or a bubble no more than the island.
    hud.m_IPhoneXBottom->SetTakesTouches(true);
    // Searches the tree for the economy's data, which is why the economy has to be below the root
    // before AddHud runs.
    BuildProgressBar(hud, root.GetInChildren<HQ_RuntimeData>());
    BuildUnlockFeedback(hud);
}

// Searches the tree instead of asking for the instance, which the manager registers only in
// OnEnable. AddHud must have run on this root, as the result is dereferenced directly.
PlayerUIManager& FindHud(const SceneObject& root) {
    return *root.GetInChildren<PlayerUIManager>();
}

} // namespace plink
