/*
 * Keeps the open panels as a stack of pairs, a panel and its backdrop, and sends the camera locks
 * and closing events that go with it. Opening finds a registered template, deals with the panels
 * already there, then makes the backdrop and the panel and pushes both. The closing methods all
 * end in Close, which also brings back the last panel left. After an opening, a closing and the
 * animation step, opacity is dealt out anew so that one panel shows. Loading overlays are held in
 * a list apart.
 */
#include "hud/panels/UI_Panel.h"

#include "engine/ui/Widget.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/PanelBackKey.h"
#include "hud/panels/UI_Loading.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "hud/popups/MessageLift.h"
#include "hud/popups/UI_Popup.h"
#include "presentation/sound/SoundInterface.h"

#include <algorithm>

namespace plink {

namespace {

std::string TemplatePath(PanelEnum ePanel) {
    return "Prefab/UI/" + NameOf(ePanel);
}

} // namespace

void UI_Panel::Entry::SetVisible(bool visible) const {
    for (SceneObject* object : {panel.Get(), backdrop.Get()})
        if (object)
            object->SetActive(visible);
}

void UI_Panel::Register(PanelEnum ePanel, ObjectBuilder build) {
    Templates::Register(TemplatePath(ePanel), std::move(build));
}

SceneObject* UI_Panel::OpenObject(PanelEnum ePanel, PanelOperationEnum op) {
    if (!HasInstance() || !UI_UICanvasScript::HasInstance())
        return nullptr;
    return Instance()->CreatePanelObject(ePanel, UI_UICanvasScript::Instance()->Owner(), op);
}

SceneObject* UI_Panel::CreatePanelObject(PanelEnum ePanel, SceneObject& parent, PanelOperationEnum op) {
    // Looked up first, so that a screen that cannot be made disturbs nothing.
    const ObjectTemplate panelTemplate = Templates::Find(TemplatePath(ePanel));
    if (!panelTemplate)
        return nullptr;

    // With A and B open, the first leaves just the new panel, the second A and the new one, and
    // the third all three with B and its backdrop inactive.
    if (op == PanelOperationEnum::DESTROY_ALL_PREVIOUS)
        DestroyAllPanel();
    else if (op == PanelOperationEnum::DESTROY_PREVIOUS)
        PopPanel();
    else if (op == PanelOperationEnum::HIDE_PREVIOUS)
        TogglePanelVisibility(false);
    // One lock for each panel opened, to match the one release in Close. It follows the closings
    // above, so that a release of theirs is not the last event sent.
    GlobalEvents::SendLockCameraInputEvent();

    // The panel is on the stack before its hooks run, since they may ask for its backdrop or open another panel.
    SceneObject* backdrop = Instantiate(darkenedTemplate, &parent);
    const auto buildAndPush = [&](SceneObject& panel) {
        panelStack.push_back({backdrop, panel});
        panelTemplate.build(panel);
    };
    SceneObject& opened = Instantiate(panelTemplate.name, buildAndPush, &parent);
    // No floating message lies across an open panel.
    if (!opened.Get<MessageLift>())
        opened.Add<MessageLift>();
    ShowTheTopPanelOnly();
    return &opened;
}

// The top panel is the one drawn last: a screen such as the choice of account keeps itself above those opened later.
void UI_Panel::ShowTheTopPanelOnly() const {
    // Among active panels with one parent the highest sibling index wins, whatever the order of
    // opening: A at index 7 stays above a later B at index 4. Indices under different parents
    // cannot be compared, so there the later entry wins.
    const SceneObject* top = nullptr;
    for (const Entry& entry : panelStack)
        if (SceneObject* panel = entry.panel.Get(); panel && panel->IsActive())
            if (!top || panel->Parent() != top->Parent() || panel->SiblingIndex() > top->SiblingIndex())
                top = panel;
    // The others are hidden by opacity and not by SetActive, so their components stay enabled, and
    // a panel shows again as soon as it is the top one.
    for (const Entry& entry : panelStack)
        if (Widget* widget = entry.panel ? entry.panel->GetWidget() : nullptr)
            widget->SetOpacity(entry.panel.Get() == top ? 1.0f : 0.0f);
}

void UI_Panel::OnAfterAnimation() {
    ShowTheTopPanelOnly();
}

UI_Popup* UI_Panel::GetPopup() {
    return Open<UI_Popup>(PanelEnum::UI_Popup);
}

void UI_Panel::PopPanel() {
    if (!panelStack.empty())
        Close(panelStack.end() - 1);
}

void UI_Panel::ClosePanel(const SceneObject& panel) {
    const auto entry = std::ranges::find_if(panelStack, [&](const Entry& open) { return open.panel.Get() == &panel; });
    if (entry != panelStack.end())
        Close(entry);
}

void UI_Panel::Close(std::vector<Entry>::iterator entry) {
    // Copied because erase invalidates the iterator. The entry leaves the stack first, so that the
    // calls below work on the panels that remain.
    const Entry closed = *entry;
    panelStack.erase(entry);
    for (SceneObject* object : {closed.panel.Get(), closed.backdrop.Get()})
        if (object)
            object->Destroy();
    // Undoes HIDE_PREVIOUS: with A hidden under B, closing B makes A active again.
    TogglePanelVisibility(true);
    ShowTheTopPanelOnly();
    GlobalEvents::SendPopupClosed();
    GlobalEvents::SendReleaseCameraInputEvent();
}

void UI_Panel::OnCloseBtnClicked() {
    Logging::Log("[UI_Panel] Close button clicked.");
    PopPanel();
    SoundInterface::Forward(&SoundMusicManager::PlayUIBack);
    GlobalEvents::SendPopupClosed();
}

// Closes them one by one from the end, so three open panels send three camera releases, which
// match their three locks.
void UI_Panel::DestroyAllPanel() {
    while (!panelStack.empty())
        PopPanel();
}

void UI_Panel::HandleBackKey() {
    if (panelStack.empty())
        return;
    // An entry whose panel object is gone has no PanelBackKey to ask, so it takes the close path,
    // which removes the entry.
    const SceneObject* panel = panelStack.back().panel.Get();
    if (const PanelBackKey* backKey = panel ? panel->Get<PanelBackKey>() : nullptr)
        backKey->Act();
    else
        OnCloseBtnClicked();
}

bool UI_Panel::IsLoadingScreenShowing() const {
    return std::ranges::any_of(m_LoadingScreens, [](const auto& overlay) { return overlay && overlay->IsRunning(); });
}

bool UI_Panel::CoversIsland() {
    return HasInstance() && (Instance()->IsPopUpShowing() || Instance()->IsLoadingScreenShowing());
}

std::vector<std::string> UI_Panel::PanelNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : panelStack)
        if (entry.panel)
            names.push_back(entry.panel->Name());
    return names;
}

std::vector<UI_Panel::Area> UI_Panel::ShownAreas() const {
    std::vector<Area> areas;
    ShownAreas(areas);
    return areas;
}

void UI_Panel::ShownAreas(std::vector<Area>& areas) const {
    areas.clear();
    for (const Entry& entry : panelStack) {
        if (!entry.panel || !entry.panel->IsActive())
            continue;
        SceneObject* frame = entry.panel->Find("Frame");
        // Without a child named Frame that has a widget, the panel's own widget is measured.
        Widget* shape = frame && frame->GetWidget() ? frame->GetWidget() : entry.panel->GetWidget();
        if (!shape)
            continue;
        Area area{shape->ScreenRect(), std::nullopt};
        for (const char* part : {"Ribbon", "Close"}) {
            SceneObject* child = frame ? frame->Find(part) : nullptr;
            Widget* widget = child && child->IsActive() ? child->GetWidget() : nullptr;
            const Rect rect = widget ? widget->ScreenRect() : Rect{};
            // Covers a part that is missing or inactive too. An empty rectangle must not enter the
            // union, since its corners would stretch the frame.
            if (rect.IsEmpty())
                continue;
            // A frame from (100, 100) to (500, 400) with a close button from (480, 80) to (520,
            // 120) becomes (100, 80) to (520, 400).
            area.frame = {glm::min(area.frame.min, rect.min), glm::max(area.frame.max, rect.max)};
            if (std::string_view(part) == "Ribbon")
                area.title = rect;
        }
        areas.push_back(area);
    }
}

SceneObject* UI_Panel::GetFirstDarkenedObject() const {
    return panelStack.empty() ? nullptr : panelStack.back().backdrop.Get();
}

void UI_Panel::TogglePanelVisibility(bool isShow) {
    // Works on a copy of the entry, since a hook that opens or closes a panel may move the stack's
    // storage.
    if (!panelStack.empty())
        Entry(panelStack.back()).SetVisible(isShow);
}

// These walk a copy, since a panel may open or close another as it appears.
void UI_Panel::HideAllPanel() {
    for (const Entry& entry : std::vector(panelStack))
        entry.SetVisible(false);
}

void UI_Panel::ShowAllPanel() {
    for (const Entry& entry : std::vector(panelStack))
        entry.SetVisible(true);
}

void UI_Panel::PushPopupToTop() {
    if (panelStack.empty())
        return;
    // The order matters: the backdrop goes first last, which leaves it at index 0 and the panel at
    // 1, so the panel still draws over its backdrop.
    for (SceneObject* object : {panelStack.back().panel.Get(), panelStack.back().backdrop.Get()})
        if (object)
            object->SetAsFirstSibling();
}

UI_Loading* UI_Panel::ShowLoadingScreen(bool isHideBg) {
    const SceneObject* object =
        Instantiate(Templates::Find(UI_Loading::kTemplate), &UI_UICanvasScript::Instance()->Owner());
    if (!object) {
        Logging::LogError("[ShowLoadingScreen] Failed to load UI_Loading..");
        return nullptr;
    }
    UI_Loading* overlay = object->Get<UI_Loading>();
    std::erase(m_LoadingScreens, Handle<UI_Loading>());
    m_LoadingScreens.emplace_back(overlay);
    GlobalEvents::SendLockCameraInputEvent();
    if (isHideBg)
        overlay->HideBackground();
    return overlay;
}

void UI_Panel::HideLoadingScreen(Handle<UI_Loading> loadingScreen) {
    // Once Hide has run, the handle can still be valid until the end of the frame. The second test
    // keeps another call in that time from sending a second camera release.
    if (loadingScreen && !loadingScreen->IsDestroyRequested())
        loadingScreen->Hide();
}

} // namespace plink
