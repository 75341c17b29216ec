#pragma once

#include "foundation/GlobalEvents.h"
#include "hud/HudTest.h"

namespace plink {

// A player past the tutorial, in a season if the test starts one.
class ShopTest : public HudTest {
protected:
    void StartSeason(const std::string& season) { Play("set season " + season + "\n skip-tutorial"); }

    // The achievements for collecting that the script advances, once for each step.
    std::vector<std::string> CollectedBy(std::string_view script) {
        std::vector<std::string> categories;
        GlobalEvents::OnAchievementProgress.Add(&Hud().Owner(), [&](const std::string& category, int steps) {
            if (category.starts_with("COLLECT_"))
                categories.insert(categories.end(), steps, category);
        });
        Play(script);
        GlobalEvents::OnAchievementProgress.RemoveAll(&Hud().Owner());
        std::ranges::sort(categories);
        return categories;
    }
};

} // namespace plink
