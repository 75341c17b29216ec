/*
 * Builds and runs the developer menu. Build makes the hidden canvas and fills a grid with buttons
 * for the game, the cheats and the tool scenes; OnFrame then listens for the keys. Buttons and
 * keys end in the same three methods, which share the handles to the menu and the cheats panel.
 */
#include "app/development/Launcher.h"

#include "app/development/ToolScenes.h"
#include "devtools/cheats/CheatsView.h"
#include "devtools/overlays/IslandGizmos.h"
#include "devtools/stage/ToolWidgets.h"
#include "economy/Neighbours.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/startup/SceneNames.h"

namespace plink {

using namespace kit;

void Launcher::Build(SceneObject& root) {
    auto& launcher = root.Add<Launcher>();
    auto& gizmos = root.Add<IslandGizmos>();
    // Off until the toggle below switches them on, which matches a toggle that starts unset.
    gizmos.SetEnabled(false);

    Canvas& menu = AddCanvas(root, "DevMenu", kLauncherOrder);
    launcher.m_Menu = menu.Owner();
    // Only the canvas is switched off, not the object that carries the launcher, so OnFrame goes
    // on hearing F2.
    menu.Owner().SetActive(false);
    AddBackdrop({menu, "Backdrop"});
    const auto panel = AddPanel(menu.Owner().AddChild("Panel"), At::Center(1016.0f, kFit), "Developer tools");
    panel.close.OnClicked.Add(&launcher, &Launcher::ToggleMenu);

    Widget& grid = AddToolGrid({panel.body, "Tools", At::Top(kFit)});
    // The button keeps the bare pointer to the scene's name, so that text must outlive the menu.
    // Constants and the tool table do.
    const auto addScene = [&](const char* scene, const char* name, const char* caption, ButtonColor color) {
        AddToolButton({grid, name}, color, caption).OnClick({&launcher, [&launcher, scene] {
                                                                 launcher.OpenScene(scene);
                                                             }});
    };
    // The way back to the game leads through the loading scene, not straight into the main one.
    addScene(kLoadingSceneName, "Game", "The game", ButtonColor::Green);
    launcher.m_CheatsButton = AddToolButton({grid, "OpenCheats"}, ButtonColor::Gold, "Cheats (F3)");
    launcher.m_CheatsButton->OnClicked.Add(&launcher, &Launcher::ToggleCheats);
    for (const ToolScene& tool : ToolScenes())
        addScene(tool.name, tool.name, tool.caption, ButtonColor::Blue);
    AddToggle({grid, "Gizmos"}, "Island gizmos").OnValueChanged.Add(&gizmos, &IslandGizmos::SetEnabled);
    AddLabel({panel.body, "Keys", At::Top(kFit)}, kCaption,
             "On the island, K and L make mixed troops take off and land.");
}

void Launcher::OnFrame() {
    // Checked in each frame, since the player's data can come and go with the scenes while the
    // menu lives on.
    m_CheatsButton->SetInteractable(economy::IsPlayerReady());
    if (Input::WasKeyPressed(Key::F2))
        ToggleMenu();
    if (Input::WasKeyPressed(Key::F3))
        ToggleCheats();
}

void Launcher::ToggleMenu() {
    m_Menu->SetActive(!m_Menu->IsActiveSelf());
}

// The panel belongs to the player's scene, so that it goes when the player does.
void Launcher::ToggleCheats() {
    // Nothing here clears m_Cheats when its scene ends, so the test below relies on the handle
    // turning empty with its object. F3 does not pass through the button, which is why readiness
    // is checked again before the panel is made.
    m_Menu->SetActive(false);
    if (m_Cheats)
        m_Cheats->Destroy();
    else if (economy::IsPlayerReady())
        m_Cheats = Instantiate("Cheats", BuildCheats);
}

void Launcher::OpenScene(std::string_view name) {
    // The menu survives the change of scene and would otherwise still cover the new one.
    m_Menu->SetActive(false);
    Scenes::Load(name, SceneLoadMode::Single);
}

} // namespace plink
