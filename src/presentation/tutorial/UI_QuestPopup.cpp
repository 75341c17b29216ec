/*
 * Fills the quest popup for one tutorial state, and moves the tutorial on when the popup goes. The
 * confirm button and the destruction of the popup both end in LeadOn, where m_QuestEnum lets only
 * the first of them act.
 */
#include "presentation/tutorial/UI_QuestPopup.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "presentation/tutorial/TutorialManager.h"
#include "screens/achievements/UI_RewardItem.h"

namespace plink {

using namespace hud;

void UI_QuestPopup::SetupTextFor(TutorialQuestEnum questIndex, bool rewardType, int rewardAmount) {
    // Stored before the early return, so that LeadOn knows the state even if no text is filled in.
    m_QuestEnum = questIndex;
    const std::optional<int> quest = QuestOf(questIndex);
    if (!quest || questIndex == TutorialQuestEnum::PHASE1_QUEST0START)
        return;

    const bool complete = IsQuestEnd(questIndex);
    if (complete)
        PlayCue(&SoundMusicManager::PlayUIFacilityLevelUp);
    m_PopupTitleText->SetText(Localised(complete ? "PLK_TUTORIAL_QUEST_COMPLETE" : "PLK_TUTORIAL_QUEST_NEW"));
    m_QuestStarted->SetActive(!complete);
    m_QuestComplete->SetActive(complete);

    // Quests count from 0 but are shown from 1: PHASE1_QUEST2END is quest 2, shown as 3 with the
    // text PLK_TUTORIAL_QUEST_003.
    const int number = *quest + 1;
    m_QuestTitleText->SetText(Localised("PLK_TUTORIAL_QUEST_TRACKER", number));
    m_QuestDescriptionText->SetText(Localised("PLK_TUTORIAL_QUEST_00" + std::to_string(number)));
    m_RewardItem->Init(rewardType, rewardAmount);
}

void UI_QuestPopup::ConfirmButtonPress() {
    UI_Panel::Instance()->OnCloseBtnClicked();
    LeadOn();
}

void UI_QuestPopup::OnDestroy() {
    if (!Scenes::IsTearingDown() && TutorialManager::HasInstance())
        LeadOn();
}

// Once, and only if the tutorial has not moved on behind the popup.
void UI_QuestPopup::LeadOn() {
    TutorialManager& tutorial = *TutorialManager::Instance();
    // The exchange empties the field, and an empty optional equals no state, so a second call
    // returns here.
    if (std::exchange(m_QuestEnum, std::nullopt) != tutorial.m_CurrentState)
        return;
    if (IsQuestEnd(tutorial.m_CurrentState))
        tutorial.GotoNextTutorialQuest();
    else
        tutorial.GuideIntoQuest();
}

} // namespace plink
