#pragma once

#include <string>

namespace plink {

// How far a quest or a story stage has come, for a progress bar and its "numerator/denominator" text.
struct QuestProgress {
    float progressRatio = 0.0f;
    std::string nomString;
    std::string denomString;

    bool IsComplete() const { return progressRatio >= 1.0f; }
};

} // namespace plink
