#pragma once

#include "economy/achievements/QuestProgress.h"

namespace plink {

struct QuestData;
struct QuestSaveData;

// The progress formulas of the repeatable quests.
class QuestUtility {
public:
    // A rate quest has no progress and no texts until the rates are known.
    static QuestProgress GetQuestProgressData(const QuestData& data, const QuestSaveData& saveData);
};

} // namespace plink
