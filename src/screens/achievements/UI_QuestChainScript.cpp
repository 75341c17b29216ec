/*
 * Draws the quest chain's progress and reward button from the stored preferences, and marks the
 * selected sub-tab. While enabled it redraws on each quest UI event. It keeps no copy of the
 * chain's state, so UpdateUI can be called at any time.
 */
#include "screens/achievements/UI_QuestChainScript.h"

#include "engine/animation/Animator.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/UI_QuestChainPopup.h"

namespace plink {

using namespace achievements;

namespace {

constexpr float kSelectedLabelLift = 5.0f;

void ShowSubTab(UI_Button& tab, bool selected) {
    kit::SetTabSelected(tab, selected);
    tab.Label()->SetAnchoredY(selected ? kSelectedLabelLift : 0.0f);
}

} // namespace

void UI_QuestChainScript::OnEnable() {
    GlobalEvents::OnQuestUIUpdate.Add(this, &UI_QuestChainScript::UpdateUI);
    // Events sent while the component was disabled were missed, so it draws once on its own.
    UpdateUI();
}

void UI_QuestChainScript::OnDisable() {
    GlobalEvents::OnQuestUIUpdate.RemoveAll(this);
}

void UI_QuestChainScript::SetTabSelected(int tab) {
    // Both fields take the new tab, but Init resets only the last one, so the selection itself
    // survives it.
    m_LastSelectedTab = m_SelectedTab = tab;
    PlayCue(&SoundMusicManager::PlayUISelect);
    ShowSelectedTab();
}

void UI_QuestChainScript::ShowSelectedTab() {
    ShowSubTab(*m_TabNormalQuest, m_SelectedTab == kNormalQuestsSubTab);
    ShowSubTab(*m_TabStoryQuest, m_SelectedTab != kNormalQuestsSubTab);
}

void UI_QuestChainScript::UpdateUI() {
    using enum QuestChainStatus;
    ShowSelectedTab();

    const PlayerPreferenceInterface& stored = Preferences();
    // Slots are counted from zero: with 3 days required and a progress of 1, slots 0 to 2 show and
    // only slot 0 is ticked.
    for (int day = 0; day < kLongestChain; ++day) {
        Show(m_Days[day].slot, day < stored.GetQuestChainRequiredNumber());
        Show(m_Days[day].tick, day < stored.GetQuestChainProgress());
    }

    const auto status = QuestChainStatus(stored.GetQuestChainStatus());
    Show(m_QuestClaimed, status == QUESTCHAIN_COMPLETED_TODAY);
    Show(m_QuestChainComplete, status == QUESTCHAIN_WAITING_FOR_RESET);
    // While the chain is still running the button is visible but locked; it can be pressed only
    // once the reward is ready.
    Show(m_CollectButton, status != QUESTCHAIN_COMPLETED_TODAY && status != QUESTCHAIN_WAITING_FOR_RESET);
    m_CollectButton->SetInteractable(status == QUESTCHAIN_REWARD_READY);
    m_CollectAnimator->SetBool("IsSelected", status == QUESTCHAIN_REWARD_READY);
}

void UI_QuestChainScript::CreateQuestRewardPopup() {
    // Init fills in the offers, so it has to follow each successful opening.
    if (auto* popup = UI_Panel::Open<UI_QuestChainPopup>(PanelEnum::UI_QuestChainPopup))
        popup->Init();
}

} // namespace plink
