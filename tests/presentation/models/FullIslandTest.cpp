#include "economy/facilities/FacilitiesManager.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using FullIslandTest = GameTest;

TEST_F(FullIslandTest, StaysWithinTheDrawingBudget) {
    Play("skip-tutorial\n give hq 400\n fill-island\n fill-troops 40\n raids off");
    FacilitiesManager& facilities = *FacilitiesManager::Instance();
    for (int index = 0; index < std::ssize(facilities.m_OriginalFacilities); ++index)
        facilities.ActivateFacility(index, 0, 1, false);
    Play("wait 20");

    DrawList list;
    FillDrawList(list);
    const auto shown = [&](std::string_view folder) {
        return std::ranges::count_if(list.Instances(),
                                     [&](const auto& instance) { return instance.model->name.starts_with(folder); });
    };
    EXPECT_GT(shown("buildings/"), 70);
    EXPECT_GT(shown("troops/"), 35);
    EXPECT_EQ(shown("facilities/"), 25);
    EXPECT_LE(list.Triangles(), 150'000);
    EXPECT_LE(list.DrawCalls(), 150);
}

} // namespace
} // namespace plink
