#pragma once

namespace plink {

class PlayerUIManager;
class SceneObject;

// The popups, the backdrop, the loading overlay and the privacy popup.
void RegisterHudTemplates();

// The loading scene's canvas with its picture, bar and status line.
void AddLoadingScreen(SceneObject& root);

// The main scene's canvases, the panel stack and the HUD manager. The economy must be below the root already.
void AddHud(SceneObject& root);

// For the builders that come after AddHud and run before any manager has registered. They build below the manager's
// canvases and places, and hand it their components:
//
//     auto& hud = FindHud(root);
//     hud.m_UIHQ = BuildHQTab(*hud.m_BottomSlidingPanel->m_HQTab);
PlayerUIManager& FindHud(const SceneObject& root);

} // namespace plink
