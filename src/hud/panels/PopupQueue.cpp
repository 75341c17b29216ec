#include "hud/panels/PopupQueue.h"

#include "engine/core/Local.h"
#include "engine/input/Input.h"
#include "foundation/GlobalEvents.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "world/raids/RareEventManager.h"

#include <algorithm>
#include <iterator>

namespace plink {

using namespace hud;

namespace {

bool IsMenuOpen() {
    if (!PlayerUIManager::HasInstance())
        return false;
    const Handle<UI_BottomSlidingPanel>& menu = PlayerUIManager::Instance()->m_BottomSlidingPanel;
    return menu && menu->m_IsPanelOpen;
}

bool IsSceneChanging() {
    return Global_TransitionManager::HasInstance() && (Global_TransitionManager::Instance()->IsSceneLocked() ||
                                                       Global_TransitionManager::Instance()->IsReloading());
}

bool IsRaidRunning() {
    return RareEventManager::HasInstance() && RareEventManager::Instance()->IsEventInProgress();
}

} // namespace

void PopupQueue::Initialise() {
    ReportDuplicate();
    // Carried over a reload, these were asked for before anything of this scene.
    m_Waiting = std::exchange(Local<CarriedOver>().waiting, {});
    GlobalEvents::OnPrestigeCutsceneStart.Add(this, &PopupQueue::HandleCutsceneStart);
    GlobalEvents::OnPrestigeCutsceneEnd.Add(this, &PopupQueue::HandleCutsceneEnd);
}

void PopupQueue::OnDestroy() {
    GlobalEvents::OnPrestigeCutsceneStart.RemoveAll(this);
    GlobalEvents::OnPrestigeCutsceneEnd.RemoveAll(this);
    if (m_AtReload != AtReload::Carry)
        return;
    std::deque<Waiting>& carried = Local<CarriedOver>().waiting;
    // What is still open goes first, as it came before all that waits; asked for again meanwhile, it comes once, in
    // the place and with the opener of the newer one.
    if (m_Showing && !IsWaiting(m_Showing->key))
        carried.push_back(std::move(*m_Showing));
    m_Showing.reset();
    std::ranges::move(m_Waiting, std::back_inserter(carried));
    m_Waiting.clear();
}

void PopupQueue::HandleReload(bool samePlayer) {
    if (!HasInstance())
        return;
    PopupQueue& queue = *Instance();
    if (queue.m_AtReload == AtReload::Drop)
        return;
    queue.m_AtReload = samePlayer ? AtReload::Carry : AtReload::Drop;
    if (!samePlayer) {
        queue.m_Waiting.clear();
        queue.m_Showing.reset();
    }
    // Closed in this very frame, before the queue's own frame could see it, it is not shown again.
    queue.ForgetShownIfClosed();
}

void PopupQueue::Enqueue(std::string_view key, std::function<void()> open) {
    if (!HasInstance())
        return open();
    PopupQueue& queue = *Instance();
    const auto waiting = std::ranges::find(queue.m_Waiting, key, &Waiting::key);
    if (waiting != queue.m_Waiting.end())
        waiting->open = std::move(open);
    else
        queue.m_Waiting.push_back({std::string(key), std::move(open)});
    queue.ShowWaiting();
}

bool PopupQueue::IsIslandFree() {
    const bool cutscene = HasInstance() && Instance()->m_CutsceneRunning;
    const bool viewingTroop = PlinkCameraManager::HasInstance() && IslandCamera().m_ViewingTroop;
    return !UI_Panel::CoversIsland() && !UI_DialogueScript::IsAnyOpen() && !Input::IsTakingText() && !IsMenuOpen() &&
           CurrentCameraMode() == CameraMode::STATIC && !viewingTroop && !IsSceneChanging() && !IsRaidRunning() &&
           !cutscene;
}

bool PopupQueue::MayInterrupt() {
    return IsIslandFree() && (!HasInstance() || Instance()->IsEmpty());
}

bool PopupQueue::IsAnyWaiting(std::string_view key) {
    return HasInstance() && Instance()->IsWaiting(key);
}

bool PopupQueue::IsWaiting(std::string_view key) const {
    return std::ranges::find(m_Waiting, key, &Waiting::key) != m_Waiting.end();
}

std::optional<std::string> PopupQueue::ShowingKey() const {
    if (!m_Showing)
        return std::nullopt;
    return m_Showing->key;
}

void PopupQueue::OnFrame() {
    ShowWaiting();
}

// One that opens nothing, because what it would show is gone by now, lets the next one come in the same frame. Each is
// kept as showing before it opens, so that one which asks for another that opens at once, inside it, leaves that one
// as what shows.
void PopupQueue::ShowWaiting() {
    ForgetShownIfClosed();
    while (!m_Waiting.empty() && IsIslandFree()) {
        m_Showing = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        const std::function<void()> open = m_Showing->open;
        open();
    }
    ForgetShownIfClosed();
}

// What the queue opens is a panel or a dialogue, so it has been closed once neither is up: a raid or a camera mode that
// begins in the frame of the close does not keep it as showing.
void PopupQueue::ForgetShownIfClosed() {
    if (m_Showing && !UI_Panel::CoversIsland() && !UI_DialogueScript::IsAnyOpen())
        m_Showing.reset();
}

} // namespace plink
