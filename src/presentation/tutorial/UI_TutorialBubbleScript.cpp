/*
 * Counts the taps of the tutorial's first quest and shows them as text and as a bar. From its
 * start until its destruction it listens to achievement progress: HandleTap picks out one
 * achievement, and IncreaseProgressionNumber adds to the count, redraws it and, once the total is
 * reached, reports the stage complete and destroys the object.
 */
#include "presentation/tutorial/UI_TutorialBubbleScript.h"
#include "hud/panels/UI_Panel.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "presentation/tutorial/TutorialPointer.h"
#include "presentation/tutorial/UI_ArrowPopUp.h"

namespace plink {

void UI_TutorialBubbleScript::Build(SceneObject& root) {
    using namespace kit;
    auto& bubble = root.Add<UI_TutorialBubbleScript>();
    // Ignores touches, so that the bubble does not swallow the taps that it counts.
    AddGroup(Spot::On(root)).SetIgnoresTouches(true);

    // The camera holds the head just below the middle of the screen.
    Image& card = AddCard({root, "Bubble", At::Center(640, 232).Moved(0, 488)}, Surface::Framed);
    AddPopIn(card.Owner());
    bubble.m_TextAction = AddLabel({card, "Action", At::Top(88).Inset(kScreenMargin)}, kHeading.Sized(56).OneLine());
    const ProgressBar bar = AddProgressBar({card, "Progress", At::Bottom(56).Inset(56, 48)});
    bubble.m_TextProgression = bar.label;
    bubble.m_ProgressFill = bar.fill;

    Instantiate("ClickHere", TutorialPointer::Build,
                &AddGroup({root, "OnHead", At::Center(0, 0).Moved(96, -240)}).Owner());
    auto& arrow = AddGroup({root, "OverHead", At::Center(0, 0)}).Owner().Add<UI_ArrowPopUp>();
    arrow.m_TutorialArrowTemplate = TutorialArrow::Template();
    // UI_ArrowPopUp reads the offset and the pulse flag in its OnStart, so they must be set before
    // that runs.
    arrow.m_YOffset = 200.0f;
    arrow.m_ShowPulse = false;
}

void UI_TutorialBubbleScript::OnStart() {
    m_TextAction->SetText(Global_Localisation::GetText("PLK_TUTORIAL_QUEST_TAPBUBBLE", m_ProgressionTotal));
    ShowProgress();
    GlobalEvents::OnAchievementProgress.Add(this, &UI_TutorialBubbleScript::HandleTap);
}

// Its canvas lies over the panels.
void UI_TutorialBubbleScript::OnFrame() {
    // Only the opacity changes, so a hidden bubble goes on counting and can reappear in a later
    // frame.
    Owner().GetWidget()->SetOpacity(UI_Panel::CoversIsland() ? 0.0f : 1.0f);
}

void UI_TutorialBubbleScript::OnDestroy() {
    // Matches the Add in OnStart; without it a later event would call into a destroyed bubble.
    GlobalEvents::OnAchievementProgress.Remove(this, &UI_TutorialBubbleScript::HandleTap);
}

void UI_TutorialBubbleScript::HandleTap(const std::string& achievementName, int progress) {
    if (achievementName == "PLK_MANUAL")
        IncreaseProgressionNumber(progress);
}

void UI_TutorialBubbleScript::IncreaseProgressionNumber(int i) {
    m_ProgressionNumber += i;
    ShowProgress();
    // A step may pass the total: 19 + 3 = 22 also finishes a count of 20. The flag keeps a further
    // tap from reporting the stage twice.
    if (m_ProgressionNumber < m_ProgressionTotal || std::exchange(m_FinishedQuest, true))
        return;
    GlobalEvents::SendTutorialStageComplete(1);
    Owner().Destroy();
}

void UI_TutorialBubbleScript::ShowProgress() {
    m_TextProgression->SetText(Strings::Format("{0}/{1}", m_ProgressionNumber, m_ProgressionTotal));
    // The casts keep the fraction: 5 of 20 fills 0.25, where whole numbers would give 0.
    m_ProgressFill->SetFillAmount(float(m_ProgressionNumber) / float(m_ProgressionTotal));
}

} // namespace plink
