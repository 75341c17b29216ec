/*
 * Holds the fullest island to fixed limits on triangles and draw calls. The fixture fills the
 * scene by commands, lets it settle, starts a raid and collects one draw list, from which the
 * tests count models by name. One test measures that list as it is; the other reckons what it
 * would cost if the heaviest items had been chosen.
 */
#include "economy/facilities/FacilitiesManager.h"
#include "engine/assets/Models.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "foundation/settings/Global_GameSettings.h"
#include "presentation/models/ItemModels.h"
#include "support/GameTest.h"

namespace plink {
namespace {

constexpr int kTriangleBudget = 150'000;
constexpr int kDrawCallBudget = 150;

class FullIslandTest : public GameTest {
protected:
    // Every plot built, a full troop, every facility, and a raid under way.
    void FillEverything() {
        Play("skip-tutorial\n give hq 5000\n fill-island\n fill-troops 40\n raids off");
        FacilitiesManager& facilities = *FacilitiesManager::Instance();
        for (int index = 0; index < std::ssize(facilities.m_OriginalFacilities); ++index)
            facilities.ActivateFacility(index, 0, 1, false);
        // The raid comes last and the list is taken two seconds into its countdown, so that the
        // ships are in it.
        Play("wait 20\n raids now\n tap-while Dialogue\n wait-for Countdown\n wait 2");
        FillDrawList(m_List);
    }

    int Shown(std::string_view folder) const {
        return int(std::ranges::count_if(m_List.Instances(), [&](const DrawList::Instance& instance) {
            return instance.model->name.starts_with(folder);
        }));
    }

    DrawList m_List;
};

TEST_F(FullIslandTest, StaysWithinTheDrawingBudget) {
    FillEverything();
    EXPECT_GT(Shown("buildings/"), 70);
    EXPECT_GT(Shown("troops/"), 35);
    EXPECT_EQ(Shown("facilities/"), 25);
    EXPECT_GT(Shown("raids/pirate_ship"), 0);
    EXPECT_LE(m_List.Triangles(), kTriangleBudget);
    EXPECT_LE(m_List.DrawCalls(), kDrawCallBudget);
}

// A player may put the heaviest building on every plot and keep only the heaviest troop: the island above, with each
// building's triangles replaced by the heaviest a tile may carry, and each troop's by the heaviest troop's.
TEST_F(FullIslandTest, TheHeaviestChoiceOfItemsStaysWithinTheBudget) {
    // Maps a building's model name to the tiles it covers, so that drawn instances can be turned
    // back into tiles below.
    std::map<std::string, int> tilesOfRecipe;
    float heaviestPerTile = 0.0f;
    for (const ItemModel& item : ItemModels::Buildings()) {
        tilesOfRecipe[item.recipe] = item.tiles;
        // Weight is compared per tile, since a large building takes the place of several small
        // ones: 3000 triangles on 4 tiles count as 750.
        heaviestPerTile =
            std::max(heaviestPerTile, float(Models::Find(item.recipe, item.variant)->TriangleCount()) / item.tiles);
    }
    int heaviestTroop = 0;
    for (const ItemModel& item : ItemModels::Troops())
        heaviestTroop = std::max(heaviestTroop, Models::Find(item.recipe, item.variant)->TriangleCount());

    FillEverything();
    int itemTriangles = 0, plots = 0, troops = 0;
    for (const DrawList::Instance& instance : m_List.Instances()) {
        if (const auto found = tilesOfRecipe.find(instance.model->name); found != tilesOfRecipe.end()) {
            itemTriangles += instance.model->TriangleCount();
            plots += found->second;
        } else if (instance.model->name.starts_with("troops/")) {
            itemTriangles += instance.model->TriangleCount();
            ++troops;
        }
    }
    EXPECT_GE(plots, 97);
    EXPECT_EQ(troops, Global_GameSettings::Instance()->m_MaximumNumberOfTroops);
    // Takes the drawn items out and puts the heaviest in. With 100,000 triangles, 60,000 of them
    // items, 100 tiles at 500 and 40 troops at 800, this gives 40,000 + 50,000 + 32,000 = 122,000.
    const int heaviest = m_List.Triangles() - itemTriangles + int(heaviestPerTile * float(plots)) +
                         heaviestTroop * Global_GameSettings::Instance()->m_MaximumNumberOfTroops;
    EXPECT_LE(heaviest, kTriangleBudget) << heaviestPerTile << " a tile, " << heaviestTroop << " a troop";
}

} // namespace
} // namespace plink
