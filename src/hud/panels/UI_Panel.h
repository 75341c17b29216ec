#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"
#include "hud/panels/PanelEnum.h"

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace plink {

class UI_Loading;
class UI_Popup;

// Opens and closes every screen and popup, and keeps the stack of those that are open, each on a dark backdrop of its
// own. It also puts up the blocking loading overlay, which is not part of the stack.
//
//     UI_Panel::Register(PanelEnum::UI_Mail, BuildMail);      // once; the builder puts a UI_Mail on the root
//     if (auto* mail = UI_Panel::Open<UI_Mail>(PanelEnum::UI_Mail))
//         mail->Init();
//
// The back key closes the top panel as OnCloseBtnClicked does, unless the panel says otherwise: see PanelBackKey.
class UI_Panel : public Singleton<UI_Panel> {
public:
    // Makes the builder the template "Prefab/UI/" and the value's name.
    static void Register(PanelEnum ePanel, ObjectBuilder build);

    // CreatePanel on the UI canvas. Null too when there is no panel stack, as during a reload.
    template <class T>
    static T* Open(PanelEnum ePanel, PanelOperationEnum op = PanelOperationEnum::NONE) {
        SceneObject* panel = OpenObject(ePanel, op);
        return panel ? panel->Get<T>() : nullptr;
    }
    // For a screen that is never open twice: opens it into the handle, unless that holds an open one. True if it did.
    template <class T>
    static bool OpenOnce(Handle<T>& held, PanelEnum ePanel) {
        if (held && !held->IsDestroyRequested())
            return false;
        held = Open<T>(ePanel);
        return bool(held);
    }
    // Null when the screen could not be made.
    template <class T>
    T* CreatePanel(PanelEnum ePanel, SceneObject& parent, PanelOperationEnum op) {
        SceneObject* panel = CreatePanelObject(ePanel, parent, op);
        return panel ? panel->Get<T>() : nullptr;
    }
    // Opens a message box that is not set up yet.
    UI_Popup* GetPopup();

    // Closes the top panel; its objects last until the end of the frame.
    void PopPanel();
    // The same for that panel, wherever it lies in the stack. Does nothing if it is closed already.
    void ClosePanel(const SceneObject& panel);
    // For close buttons: pops with the back sound, and raises OnPopupClosed a second time.
    void OnCloseBtnClicked();
    void DestroyAllPanel();
    // Does what the top panel wants of the back key.
    void HandleBackKey();

    bool IsPopUpShowing() const { return !panelStack.empty(); }
    bool IsLoadingScreenShowing() const;
    // Whether a panel or the loading overlay keeps touches from the island.
    static bool CoversIsland();
    // Two for each open panel, since its backdrop counts.
    int GetTotalPanel() const { return int(panelStack.size()) * 2; }
    // The names of the open panels, from the bottom up.
    std::vector<std::string> PanelNames() const;
    // Where an open panel shows, in screen pixels: its frame with the title and the close button that stand out of it.
    struct Area {
        Rect frame;
        std::optional<Rect> title;
    };
    // Those of the panels that show, from the bottom up.
    std::vector<Area> ShownAreas() const;
    // The same into a list that is kept, for a caller in every frame.
    void ShownAreas(std::vector<Area>& areas) const;
    // The top panel, or null.
    SceneObject* TopPanel() const { return panelStack.empty() ? nullptr : panelStack.back().panel.Get(); }
    // The top panel's backdrop, or null.
    SceneObject* GetFirstDarkenedObject() const;

    void TogglePanelVisibility(bool isShow);
    void HideAllPanel();
    void ShowAllPanel();
    // Makes the top panel and its backdrop their parent's first children, so that all else there draws over them.
    void PushPopupToTop();

    // Null when it could not be made.
    UI_Loading* ShowLoadingScreen(bool isHideBg);
    // Accepts an overlay that is gone.
    void HideLoadingScreen(Handle<UI_Loading> loadingScreen);

    ObjectTemplate darkenedTemplate;

private:
    struct Entry {
        Handle<SceneObject> backdrop;
        Handle<SceneObject> panel;

        void SetVisible(bool visible) const;
    };

    void Initialise() override { ReportDuplicate(); }
    // A panel may change the order in which the open ones draw.
    void OnAfterAnimation() override;

    static SceneObject* OpenObject(PanelEnum ePanel, PanelOperationEnum op);
    SceneObject* CreatePanelObject(PanelEnum ePanel, SceneObject& parent, PanelOperationEnum op);
    void Close(std::vector<Entry>::iterator entry);
    // Only the top panel shows. One below lies under the top one's backdrop, and whatever of it stood beside the top
    // panel, its title, its buttons or its edges, would read as a part of it. Its own backdrop stays, so the island
    // lies darker under each panel more.
    void ShowTheTopPanelOnly() const;

    std::vector<Entry> panelStack;
    std::vector<Handle<UI_Loading>> m_LoadingScreens;
};

} // namespace plink
