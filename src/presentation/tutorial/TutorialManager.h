#pragma once

#include "foundation/Singleton.h"
#include "presentation/tutorial/TutorialQuestEnum.h"

namespace plink {

// Leads a new player through the first six quests.
class TutorialManager : public Singleton<TutorialManager> {
public:
    bool IsTutorialInProgress() const;
    void DestroyTutorialClickHere();
    void ShowTutoriaHQ();
    void ShowTutorialFacilities();
    void ShowTutorialBuildings();
    void ShowTutorialTroops();
    void LoadTutorialInventory();
    TutorialQuestEnum m_CurrentState = TutorialQuestEnum::PHASE1_TUTORIALNOTSTARTED;
};

} // namespace plink
