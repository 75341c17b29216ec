/*
 * Queues unlock icons and releases them one at a time into a ring of reused UI_FeedbackUnlockIcon
 * objects. Popup, camera and dialogue events set or clear m_StartDisplay, and while it is set
 * OnFrame releases an icon after each m_AppearDelay. Stopping keeps the queue, so the rest follow
 * once the screen is clear, whereas the prestige cutscene discards it. SetQueuedItems affects only
 * the scatter, not how many icons are released.
 */
#include "hud/unlocks/UnlockFeedbackManager.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "hud/Neighbours.h"
#include "hud/panels/UI_Panel.h"
#include "hud/unlocks/UI_FeedbackUnlockIcon.h"

namespace plink {

using namespace hud;

namespace {

constexpr int kLargestBatch = 6;
// How far each item of a batch widens the scatter, as a share of the screen's width.
constexpr float kSpreadPerItem = 2.0f / 30.0f;
// The width of the screen for which the random range is given, in pixels.
constexpr float kRandomRangeScreenWidth = 1600.0f;

} // namespace

void UnlockFeedbackManager::OnStart() {
    GlobalEvents::OnPopupClosed.Add(this, &UnlockFeedbackManager::CheckIfScreenCleared);
    GlobalEvents::OnCameraModeChanged.Add(this, &UnlockFeedbackManager::CheckIfScreenCleared);
    GlobalEvents::OnDialogPlaying.Add(this, &UnlockFeedbackManager::SetDialogueHappening);
    GlobalEvents::OnPrestigeCutsceneStart.Add(this, &UnlockFeedbackManager::HandlePrestigeCutsceneStart);
    // The same slot that StopDisplay sets: with 6 icons a run begins at slot 5 and goes on with 0,
    // 1 and so forth.
    m_CurrentlyDisplaying = m_MaxIconPerCycle - 1;
}

void UnlockFeedbackManager::OnDestroy() {
    GlobalEvents::OnPopupClosed.RemoveAll(this);
    GlobalEvents::OnCameraModeChanged.RemoveAll(this);
    GlobalEvents::OnDialogPlaying.RemoveAll(this);
    GlobalEvents::OnPrestigeCutsceneStart.RemoveAll(this);
}

void UnlockFeedbackManager::AddToFeedbackQueue(const std::string& iconName, Target desiredGotoPosition,
                                               Target fallbackGotoPosition, DisplayItemType itemType) {
    AddToFeedbackQueue(FindItemIcon(itemType, iconName), desiredGotoPosition, fallbackGotoPosition);
}

void UnlockFeedbackManager::AddToFeedbackQueue(const std::string& iconName, Target desiredGotoPosition,
                                               DisplayItemType itemType) {
    AddToFeedbackQueue(FindItemIcon(itemType, iconName), desiredGotoPosition);
}

void UnlockFeedbackManager::AddToFeedbackQueue(const Picture& iconSprite, Target desiredGotoPosition,
                                               Target fallbackGotoPosition) {
    m_UnlockFeedbackQueue.push_back({iconSprite, desiredGotoPosition, fallbackGotoPosition});
    // Checked here as well, so that on a clear screen the release starts without waiting for an
    // event.
    CheckIfScreenCleared();
}

void UnlockFeedbackManager::SetQueuedItems(int itemsToShow) {
    m_TotalQueuedItems = std::min(itemsToShow, kLargestBatch);
}

int UnlockFeedbackManager::CalculateDisplayAmount() const {
    return std::min(int(m_UnlockFeedbackQueue.size()), m_MaxIconPerCycle);
}

bool UnlockFeedbackManager::IsScreenClear() const {
    return !UI_Panel::Instance()->IsPopUpShowing() && CurrentCameraMode() == CameraMode::STATIC && !m_DialogueHappening;
}

void UnlockFeedbackManager::CheckIfScreenCleared() {
    if (IsScreenClear())
        m_StartDisplay = true;
    else
        StopDisplay();
}

void UnlockFeedbackManager::SetDialogueHappening(bool dialogueHappening) {
    m_DialogueHappening = dialogueHappening;
    // Only a pause: unlike StopDisplay, this leaves the current slot as it is.
    if (dialogueHappening)
        m_StartDisplay = false;
    else
        CheckIfScreenCleared();
}

void UnlockFeedbackManager::HandlePrestigeCutsceneStart() {
    StopDisplay();
    m_UnlockFeedbackQueue.clear();
}

void UnlockFeedbackManager::StopDisplay() {
    m_StartDisplay = false;
    m_CurrentlyDisplaying = m_MaxIconPerCycle - 1;
}

void UnlockFeedbackManager::OnFrame() {
    if (!m_StartDisplay)
        return;
    // Opening a panel raises no event, so one that has opened since is noticed here; closing it starts the rest.
    if (m_UnlockFeedbackQueue.empty() || UI_Panel::Instance()->IsPopUpShowing()) {
        // CheckIfScreenCleared sets the flag even when nothing is queued, and this clears it again
        // on the next frame.
        StopDisplay();
        return;
    }
    m_Timer += Time::Delta();
    if (m_Timer >= m_AppearDelay)
        ReleaseNextIcon();
}

void UnlockFeedbackManager::ReleaseNextIcon() {
    // Both axes use the screen's width. Three items on a screen 1600 pixels wide give 3 * 1600 * 2
    // / 30 = 320 pixels either way; with no count announced, every icon starts in the very middle.
    const float spread = float(m_TotalQueuedItems * Screen::Width()) * kSpreadPerItem;
    Vec2 start(Screen::Width() / 2, Screen::Height() / 2);
    start.x += Random::Range(-spread, spread);
    start.y += Random::Range(-spread, spread);

    // A seventh icon in a run reuses the first one's slot, 6 * 0.5 = 3 seconds later by default.
    // An untouched icon is done after about 0.25 + 0.5 + 0.2 = 0.95 seconds, so its slot is free
    // by then. Fewer slots or a shorter delay eat into that margin, and Init would restart an icon
    // still on its way.
    const int slot = m_CurrentlyDisplaying % m_MaxIconPerCycle;
    m_DisplayIcons[slot]->Init(std::move(m_UnlockFeedbackQueue.front()), start);
    m_UnlockFeedbackQueue.pop_front();
    m_CurrentlyDisplaying = (slot + 1) % m_MaxIconPerCycle;
    m_Timer = 0.0f;
    if (m_UnlockFeedbackQueue.empty())
        StopDisplay();
}

Vec2 UnlockFeedbackManager::AngleToVector2(float angle) {
    // Sine comes first, so 0 degrees gives (0, 1), the top, and 90 gives (1, 0), the right.
    return {std::sin(glm::radians(angle)), std::cos(glm::radians(angle))};
}

Vec2 UnlockFeedbackManager::GetNextAngle() {
    // GetAnglePosition counts up without wrapping, so the wrap is made here before the next use.
    if (m_CurrentlyDisplaying >= m_MaxIconPerCycle)
        m_CurrentlyDisplaying = 0;
    return GetAnglePosition(m_CurrentlyDisplaying);
}

Vec2 UnlockFeedbackManager::GetAnglePosition(int position) {
    // This is also the counter by which ReleaseNextIcon picks its slot, so asking for a direction
    // moves that on too.
    ++m_CurrentlyDisplaying;
    // Whole degrees: 6 slots give 60 each, so position 2 lies at 120. With 7 slots it is 51, and
    // the last gap is 3 degrees wider.
    const int degreesPerSlot = 360 / m_MaxIconPerCycle;
    return AngleToVector2(float(degreesPerSlot * position));
}

Vec2 UnlockFeedbackManager::GetRandomnization() const {
    const Vec2 direction = AngleToVector2(float(Random::Range(0, 360)));
    // Scaled by the screen's width: at 3200 pixels the default range of 10 to 15 becomes 20 to 30.
    return direction * Random::Range(m_MinRandomRange, m_MaxRandomRange) * Screen::Size().x / kRandomRangeScreenWidth;
}

} // namespace plink
