#pragma once

#include "engine/animation/Curve.h"
#include "foundation/Singleton.h"
#include "hud/unlocks/UnlockFeedbackData.h"

#include <deque>
#include <vector>

namespace plink {

class UI_FeedbackUnlockIcon;
class UI_TopBar;

// Shows the player where new items have gone: each one's icon pops up near the middle of the screen and flies to the
// button of its menu. The icons are released one by one, and only while no panel, dialogue or camera mode is in the
// way. Queue one for each item, then announce how many there are with SetQueuedItems.
class UnlockFeedbackManager : public Singleton<UnlockFeedbackManager> {
public:
    using Target = Handle<SceneObject>;

    // The fallback is taken while the bottom menu is closed.
    void AddToFeedbackQueue(const std::string& iconName, Target desiredGotoPosition, Target fallbackGotoPosition,
                            DisplayItemType itemType);
    void AddToFeedbackQueue(const std::string& iconName, Target desiredGotoPosition, DisplayItemType itemType);
    void AddToFeedbackQueue(const Picture& iconSprite, Target desiredGotoPosition, Target fallbackGotoPosition = {});
    // A larger batch is scattered more widely.
    void SetQueuedItems(int itemsToShow);
    // Starts or stops the release.
    void CheckIfScreenCleared();

    bool IsScreenClear() const;
    bool IsDisplaying() const { return m_StartDisplay; }
    int CalculateDisplayAmount() const;

    // Directions around a circle, clockwise from the top: of an angle in degrees, of the next slot, of a given slot,
    // and a short random one. The middle two advance the slot.
    static Vec2 AngleToVector2(float angle);
    Vec2 GetNextAngle();
    Vec2 GetAnglePosition(int position);
    Vec2 GetRandomnization() const;

    // --- Set in the scene

    // Targets for callers: the tabs, with the menu's arrow as their fallback, and the top bar's inventory button.
    Target m_TroopsTabButton, m_FacilityTabButton, m_BuildingTabButton;
    Handle<UI_TopBar> m_Topbar;
    // At least m_MaxIconPerCycle of them.
    std::vector<Handle<UI_FeedbackUnlockIcon>> m_DisplayIcons;
    int m_MaxIconPerCycle = 6;
    // In seconds: between two icons, and the three phases of each.
    float m_AppearDelay = 0.5f;
    float m_AppearLerpDuration = 0.25f;
    float m_DisplayDelay = 0.5f;
    float m_LerpDuration = 0.2f;
    Curve m_LerpCurve;
    float m_MinRandomRange = 10.0f;
    float m_MaxRandomRange = 15.0f;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetDialogueHappening(bool dialogueHappening);
    void HandlePrestigeCutsceneStart();
    void ReleaseNextIcon();
    void StopDisplay();

    std::deque<UnlockFeedbackData> m_UnlockFeedbackQueue;
    float m_Timer = 0.0f;
    int m_CurrentlyDisplaying = 0;
    int m_TotalQueuedItems = 0;
    bool m_StartDisplay = false;
    bool m_DialogueHappening = false;
};

} // namespace plink
