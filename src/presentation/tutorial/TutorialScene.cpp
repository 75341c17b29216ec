/*
 * Connects the tutorial to the rest of the scene. One function files the builders of its popups,
 * bubble and help panels under their template names; the other adds the TutorialManager and hands
 * it the HUD and menu objects that it works with. Those objects are looked up below the same root
 * and used at once, so they must have been built before.
 */
#include "presentation/tutorial/TutorialScene.h"

#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/UI_Button.h"
#include "menus/buildings/UI_BuildingEdit.h"
#include "menus/hq/UI_HQ.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "presentation/tutorial/TutorialManager.h"
#include "presentation/tutorial/TutorialPointer.h"
#include "presentation/tutorial/UI_QuestPopup.h"
#include "presentation/tutorial/UI_Tutorial.h"
#include "presentation/tutorial/UI_TutorialBubbleScript.h"

namespace plink {

void RegisterTutorialTemplates() {
    Templates::Register(UI_DialogueScript::kTemplate, UI_DialogueScript::Build);
    Templates::Register(UI_TutorialBubbleScript::kTemplate, UI_TutorialBubbleScript::Build);
    UI_Panel::Register(PanelEnum::UI_QuestPopup, UI_QuestPopup::Build);
    UI_Tutorial::RegisterPanels();
}

void AddTutorial(SceneObject& root) {
    PlayerUIManager& hud = FindHud(root);
    auto& tutorial = root.AddChild("TutorialManager").Add<TutorialManager>();
    tutorial.m_Quest1HQCount = 10;
    tutorial.m_Quest2HQCount = 25;
    tutorial.m_Quest3FacLevelCount = 10;
    // The HUD and the manager share one pointer template.
    tutorial.m_ClickHereFXTemplate = hud.m_ClickHereFX = {"ClickHere", TutorialPointer::Build};
    tutorial.m_UIHQUpgradeButtonRef = hud.m_UIHQ->m_LevelUpButton->Owner();
    tutorial.m_ConfirmBuildingButtonRef = root.GetInChildren<UI_BuildingEdit>()->m_ConfirmButton->Owner();
    tutorial.m_TransitionInterface = root.GetInChildren<UI_Transition_Interface>();

    // From here on, presses of these two HUD buttons also reach the manager.
    hud.m_ArrowUp->OnClick({&tutorial, &TutorialManager::OnClickSlideUpButtonTutorial});
    hud.m_TopBar->m_BackButton->OnClick({&tutorial, &TutorialManager::OnClickBackButtonDuringTutorial});
}

} // namespace plink
