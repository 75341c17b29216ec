#pragma once

#include <cstdint>
#include <string>

namespace plink {

// How far a quest or a story stage has come, for a progress bar and its "numerator/denominator" text.
struct QuestProgress {
    float progressRatio = 0.0f;
    std::string nomString;
    std::string denomString;

    static QuestProgress OfCount(std::int64_t current, std::int64_t target) {
        const float ratio = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
        return {ratio, std::to_string(current), std::to_string(target)};
    }

    bool IsComplete() const { return progressRatio >= 1.0f; }
};

} // namespace plink
