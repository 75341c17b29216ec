#pragma once

#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace plink {

class BoostController;
class BuyButton;
class HQ_RuntimeData;
class Image;
class ScrollView;
class UI_Button;
class UI_HQ_BoostItemBar;
class UI_TextmeshWithUnderlay;
class UserData;

// The first tab of the bottom menu: the HQ's next levels, the boosts, and the prestige button with its cooldown.
//
// The tab is hidden and shown many times. The cooldown counts down in memory only while it is shown; otherwise it lives
// in the preferences, as a moment and the seconds that were left then.
class UI_HQ : public Singleton<UI_HQ> {
public:
    // Fills the menu's page.
    static UI_HQ& Build(SceneObject& page, HQ_RuntimeData& hq);

    void SetupHQLevelData();
    void UpgradeHQ();
    // Needs more Rudar than the price, although the exact price buys.
    bool CanAffordNextUpgrade() const;
    // Colours the level-up button, and leads the tutorial's pointer through the two HQ quests.
    void EvaluateActivateButton();
    void ResizeScrollRect();
    void ResetCamera();

    void OnPrestigeButtonPressed();
    bool IsOnCooldown() const { return m_PrestigeCooldownTimer > 0.0f; }
    static std::string GetSecondsInMinutesSecondsFormat(float totalSeconds);

    Handle<HQ_RuntimeData> m_HQRuntimeData;
    Handle<UI_Button> m_LevelUpButton;
    // In seconds.
    float m_PrestigeCooldownDuration = 1800.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override { PrestigeTimerUpdate(); }
    void OnDisable() override { OnLeaveApplication(false); }
    void OnDestroy() override;
    void OnPause(bool paused) override { OnLeaveApplication(!paused); }
    void OnFocus(bool focused) override { OnLeaveApplication(focused); }
    void OnQuit() override { OnLeaveApplication(false); }

    // UI_HQView.cpp
    void BuildLevelRow(SceneObject& list);
    void BuildPrestigeButton(SceneObject& list);

    void HandlePlayerDataLoaded(UserData& data);
    void HandleHQUpgradeProcess() { SetupHQLevelData(); }
    void HandleHQPrestige();
    void HandleBarProgress();
    void SetProgress(float progress);
    void ShowHeadSkin();
    void InViewListTouch();
    void LoadBoostData();
    void AddBoostBar(BoostController& boost);
    static int SortBoosts(const UI_HQ_BoostItemBar& a, const UI_HQ_BoostItemBar& b);

    // UI_HQ_Prestige.cpp
    void EvaluatePrestigeButton();
    void ShowPrestigePanel();
    void ShowAd();
    void HandlePrestigeEvent();
    void HandleAdsWatched(int adType);
    void SetCooldown(float seconds);
    void PrestigeTimerUpdate();
    void OnLeaveApplication(bool focus);
    void StoreCooldown() const;
    void CalculateOfflineTime();

    using Label = Handle<UI_TextmeshWithUnderlay>;

    Handle<ScrollView> m_ScrollRect;
    Label m_NameText, m_LevelText, m_ProductionText, m_PKGIncreaseText, m_ProgressText, m_BoostsLabel;
    Handle<BuyButton> m_Buy;
    Handle<Image> m_HeadIcon, m_ProgressFill;
    ObjectTemplate m_BoostBarTemplate;
    // By unlock level.
    std::vector<Handle<UI_HQ_BoostItemBar>> m_BoostList;

    Handle<Image> m_PrestigeButtonImage, m_PrestigeIcon;
    Handle<SceneObject> m_PaperBrownBG, m_NormalPrestigeText, m_CooldownPrestigeText, m_CooldownTimer;
    Label m_PrestigeTitle, m_PrestigeDescription, m_ObtainableAmount, m_UnlockText;
    Label m_CooldownTitle, m_WatchAdText, m_CooldownTimerText;

    bool m_PanelInit = false;
    float m_PrestigeCooldownTimer = 0.0f;
    // False from the moment the tab is hidden or the game is left until the stored cooldown is read again.
    bool m_IsTimerCurrent = false;
    float m_LastScrollValue = 1.0f;
    // The level that the prestige button shows; -1 when it must be worked out anew.
    int m_LastHQLevel = -1;
};

} // namespace plink
