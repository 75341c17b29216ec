#include "world/buildings/Building_HideableSettings.h"

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using BuildingStockTest = EngineTest;

// A building may have a half-full object, a full one, both or neither. What each change shows, and whether it tells
// the animation, follows from the objects that it has.
TEST_F(BuildingStockTest, EachChangeShowsItsObjectAndTellsTheAnimationOnlyOfWhatIsShown) {
    enum class Change { Empty, Half, Full };
    struct Case {
        bool hasHalf, hasFull;
        Change change;
        // "-" for an object that the building lacks.
        const char* halfShown;
        const char* fullShown;
        const char* hasResources;
    };
    const Case cases[] = {
        {true, true, Change::Empty, "no", "no", "no"},  {true, true, Change::Half, "yes", "no", "yes"},
        {true, true, Change::Full, "no", "yes", "yes"}, {false, true, Change::Half, "-", "no", "no"},
        {false, true, Change::Empty, "-", "no", "no"},  {true, false, Change::Full, "no", "-", "no"},
        {false, false, Change::Empty, "-", "-", "yes"}, {false, false, Change::Full, "-", "-", "no"},
    };
    const auto shown = [](const Handle<SceneObject>& object) -> std::string {
        return !object ? "-" : object->IsActive() ? "yes" : "no";
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.hasHalf << test.hasFull << int(test.change));
        SceneObject& building = NewObject("Building");
        auto& animator = building.Add<Animator>();
        animator.AddState("Empty", AnimationClip("Empty", 1.0f));
        animator.AddState("Stocked", AnimationClip("Stocked", 1.0f));
        animator.AddTransition("Empty", "Stocked").If("HasResources");
        // The opposite of what the change would tell, so that a change that tells nothing is seen.
        animator.SetBool("HasResources", test.change == Change::Empty);
        auto& stock = building.Add<Building_HideableSettings>();
        if (test.hasHalf)
            stock.m_HalfFull = building.AddChild("HalfFull");
        if (test.hasFull)
            stock.m_Full = building.AddChild("Full");
        // Each object starts the other way round from where the change leaves it.
        if (stock.m_HalfFull)
            stock.m_HalfFull->SetActive(std::string(test.halfShown) != "yes");
        if (stock.m_Full)
            stock.m_Full->SetActive(std::string(test.fullShown) != "yes");

        (stock.*(test.change == Change::Empty  ? &Building_HideableSettings::ChangeToEmpty
                 : test.change == Change::Half ? &Building_HideableSettings::ChangeToHalf
                                               : &Building_HideableSettings::ChangeToFull))();

        EXPECT_EQ(shown(stock.m_HalfFull), test.halfShown);
        EXPECT_EQ(shown(stock.m_Full), test.fullShown);
        EXPECT_EQ(animator.GetBool("HasResources") ? "yes" : "no", std::string(test.hasResources));
        building.Destroy();
    }
}

} // namespace
} // namespace plink
