/*
 * Plays through editing the island by touch: a building is taken in hand from the shop, the
 * inventory or the ground, moved, and then confirmed, stored or abandoned. Most checks compare
 * snapshots from Island, the money and the count of free tiles before and after such a sequence. A
 * restart in the middle of a test shows that the result was saved and not just held in memory.
 * While a building is in hand, its look and the buttons on offer tell whether it fits.
 */
#include "BuildingTest.h"

#include <fmt/format.h>

namespace plink {
namespace {

using enum BuildingShaderPriority;

class BuildingEditTest : public BuildingTest {
protected:
    // The edit buttons that can be pressed.
    static std::string Offered() {
        std::string offered;
        // The names are joined in this fixed order whatever the screen layout, so a result such as
        // "ConfirmRotate" can be compared directly.
        for (const std::string name : {"Confirm", "Rotate", "Remove"})
            offered += Shown::FindTouchPoint({name + "Building"}) ? name : "";
        return offered;
    }
};

TEST_F(BuildingEditTest, BuildingsOfEverySizeAreBoughtMovedStoredAndFoundAgainAfterARestart) {
    int freeTiles = Tiles().GetBuildableTileCount();
    int size = 0;
    // The order matters: the footprints grow from one tile to four, and the size counter below
    // relies on it.
    for (const char* id : {kHut, kGarage, kSpire, kShipyard}) {
        SCOPED_TRACE(id);
        // Worked out before buying, because the purchase changes both the money and the next
        // price.
        const PlinkNumber left = Account().GetRudar() - Buildings().GetNextBuildingCost();
        const SceneObject& building = StartBuying(id);
        const float angle = building.Euler().y;
        Play("check-texts\n drag 0.5 0.4 0.3 0.5\n zoom -2\n tap RotateBuilding");
        // The drag and the zoom must not turn the building, so one tap accounts for the whole 60
        // degrees. DeltaAngle keeps the check right when the angle wraps past 360.
        EXPECT_NEAR(DeltaAngle(angle, building.Euler().y), 60.0f, 0.01f);
        MoveUntil(true);
        // A building that is not yet paid for cannot be stored, so Remove is missing.
        EXPECT_EQ(Offered(), "ConfirmRotate");
        EXPECT_EQ(LookOf(building), TRANSLUCENT);

        Play("tap ConfirmBuilding\n wait 1");
        EXPECT_EQ(Offered(), "");
        // COUNT is the look of a building that is not being edited, TRANSLUCENT that of one in
        // hand that fits.
        EXPECT_EQ(LookOf(building), COUNT);
        LeaveEditMode();

        const auto bought = Island();
        PickUp(building);
        Finish();
        // Finish skips the tile the building stands on, so the confirmed place has to differ.
        EXPECT_NE(Island(), bought);

        PickUp(building);
        Play("tap RemoveBuilding");
        EXPECT_EQ(Offered(), "");
        // Storing gives back the tiles, so the count is what it was before this building was
        // bought.
        EXPECT_EQ(Tiles().GetBuildableTileCount(), freeTiles);
        LeaveEditMode();

        StartPlacing(id);
        Play("tap RotateBuilding 2");
        Finish();
        // The running count drops by 1, 2, 3 and then 4, so ten tiles are taken after the last
        // building.
        EXPECT_EQ(Tiles().GetBuildableTileCount(), freeTiles -= ++size);
        EXPECT_EQ(Account().GetRudar(), left) << "it is paid for once";
    }
    const auto island = Island();
    ASSERT_EQ(island.size(), 4u);
    const PlinkNumber price = Buildings().GetNextBuildingCost();

    Play("restart\n begin\n expect buildings 4\n expect buildings_placed 4");
    EXPECT_EQ(Island(), island);
    EXPECT_EQ(Buildings().GetNextBuildingCost(), price);
    EXPECT_FALSE(Selected());
}

TEST_F(BuildingEditTest, ThePriceStartsAt3500AndGrowsOnlyWithPurchases) {
    EXPECT_EQ(Buildings().GetNextBuildingCost(), PlinkNumber(3500));
    Buy(kHut);
    Buildings().GetRewardBuilding(kStall, 1, false);
    Play("remember");
    StartPlacing(kStall);
    Finish();
    Play("expect rudar before\n expect buildings_placed 2");
    EXPECT_EQ(Account().GetTotalBuildingPlaced(), 1) << "that total counts purchases";
    Buy(kHut);
    // Two purchases take the price from 3500 through 12250 to 42875, a factor of 3.5 each. The
    // reward placed between them must not add a third step.
    EXPECT_EQ(Buildings().GetNextBuildingCost(), PlinkNumber(42875));
}

TEST_F(BuildingEditTest, RoadsAndTakenTilesAreRefused) {
    const SceneObject& hut = Buy(kHut);
    const SceneObject& garage = StartBuying(kGarage);
    const Vec3 start = garage.Position();
    const auto road = std::ranges::find(Tiles().m_ActiveTiles, "Sand_Road", &SceneObject::Name);
    // Neither tap may move the garage: a road takes no building, and the hut's tile is occupied.
    TapIsland((*road)->Position());
    TapIsland(hut.Position());
    EXPECT_EQ(garage.Position(), start);
    EXPECT_EQ(Selected(), &garage) << "the hut cannot be picked up as well";

    // The garage needs two tiles, so a free tile can still be a bad fit when the neighbour it
    // would cover is not available.
    MoveUntil(false);
    EXPECT_EQ(LookOf(garage), ERROR);
    EXPECT_EQ(DataOf(garage).GetNumberOfParentTiles(), 0);
    EXPECT_EQ(Offered(), "Rotate");

    Play("remember");
    // The Confirm button is not on offer here, so the events are sent directly to show that the
    // confirmation itself refuses a bad place.
    GlobalEvents::SendPreConfirmBuildingEvent();
    GlobalEvents::SendConfirmBuildingEvent();
    Play("wait 1\n expect rudar before\n expect buildings 1");
    EXPECT_EQ(Island().size(), 1u);
}

TEST_F(BuildingEditTest, LeavingBeforeConfirmingCostsNothingAndLeavesNothing) {
    const int freeTiles = Tiles().GetBuildableTileCount();
    Buildings().GetRewardBuilding(kStall, 1, false);
    // Remembered after the reward, so that the later comparison covers just the two abandoned
    // placements.
    Play("remember");
    StartBuying(kHut);
    Play("back\n wait 1");
    StartPlacing(kStall);
    Play("tap Back\n wait 1\n expect rudar before\n expect buildings 1");
    EXPECT_TRUE(Island().empty());
    // The reward's record survives the abandoned placement and stays in storage.
    EXPECT_FALSE(Records()[0]->m_Placed);
    EXPECT_EQ(Tiles().GetBuildableTileCount(), freeTiles);
}

TEST_F(BuildingEditTest, LeavingKeepsAMoveThatFitsAndUndoesOneThatDoesNot) {
    const SceneObject& garage = Buy(kGarage);
    const auto before = Island();
    PickUp(garage);
    EXPECT_EQ(Offered(), "ConfirmRotateRemove");
    MoveUntil(false);
    EXPECT_EQ(Offered(), "RotateRemove");
    Play("tap Back\n wait 1");
    EXPECT_EQ(Island(), before);
    EXPECT_EQ(LookOf(garage), COUNT);

    PickUp(garage);
    MoveUntil(true);
    // Back without Confirm keeps the new place because it fits, and the restart below shows that
    // it was saved too.
    Play("tap Back\n wait 1");
    const auto moved = Island();
    EXPECT_NE(moved, before);
    Play("restart\n begin");
    EXPECT_EQ(Island(), moved);
}

TEST_F(BuildingEditTest, RemovingStoresABuildingForLater) {
    PickUp(Buy(kSpire));
    Play("tap RemoveBuilding\n restart\n begin\n expect buildings 1");
    EXPECT_TRUE(Island().empty());

    StartPlacing(kSpire);
    Finish();
    EXPECT_TRUE(Records().at(0)->m_Placed);
    // The only spire on record is placed again, so there is nothing left to take from storage.
    EXPECT_EQ(Buildings().CreateBuildingForPlacement(kSpire), nullptr) << "none is stored now";
}

TEST_F(BuildingEditTest, AFullIslandTakesNoMoreUntilABuildingIsStored) {
    Play("give hq 25\n fill-island\n expect buildings_placed > 70");
    EXPECT_EQ(Tiles().GetBuildableTileCount(), 0);
    Play(fmt::format(
        "tap MenuArrow\n tap TabBuildings\n tap {}/Buy\n see \"full of buildings\"\n tap MenuArrow\n wait 1", kHut));

    const SceneObject& last = Buildings().m_AllRuntimeBuildings.back()->Owner();
    // Copied before the building is stored, since the new hut has to start on exactly this plot,
    // the one that became free.
    const Vec3 plot = last.Position();
    PickUp(last);
    Play("tap RemoveBuilding");
    LeaveEditMode();
    EXPECT_EQ(StartBuying(kHut).Position(), plot);
}

TEST_F(BuildingEditTest, OnlyATapInEditModePicksABuildingUp) {
    const SceneObject& hut = Buy(kHut);
    // Worked out anew at each call, because the zoom and the drag move the hut on the screen.
    const auto onScreen = [&] { return Vec2(Camera::Main()->WorldToScreenPoint(hut.Position())); };
    TapAt(onScreen());
    EXPECT_FALSE(Selected());

    Play("tap EditMode\n wait 1\n zoom 2\n wait 1");
    const Vec3 anchor = PlinkCameraManager::Instance()->m_CurrentCameraAnchor;
    // The drag starts on the hut itself, so it has to count as moving the camera and not as a tap.
    Drag(onScreen(), onScreen() + Vec2(60.0f, 40.0f));
    EXPECT_NE(PlinkCameraManager::Instance()->m_CurrentCameraAnchor, anchor);
    EXPECT_FALSE(Selected());
    TapAt(onScreen());
    EXPECT_EQ(Selected(), &hut);
}

// A save can put a building where its footprint no longer fits: it stands without tiles until the player moves it.
TEST_F(BuildingEditTest, ABuildingThatStandsOnNoTilesCanBePickedUpAndPlacedAgain) {
    Buy(kHut);
    const auto road = std::ranges::find(Tiles().m_ActiveTiles, "Sand_Road", &SceneObject::Name);
    const Vec3 onRoad = (*road)->Position();
    // The place is changed in the record alone and saved, so the restart builds the hut on the
    // road from the file.
    Records().at(0)->m_PosX = onRoad.x;
    Records().at(0)->m_PosZ = onRoad.z;
    Account().TriggerLocalSaveNow(SaveFileType::BUILDINGS);
    Play("restart\n begin");
    SceneObject& hut = Buildings().m_AllRuntimeBuildings.at(0)->Owner();
    ASSERT_EQ(DataOf(hut).GetNumberOfParentTiles(), 0);

    PickUp(hut);
    EXPECT_EQ(Offered(), "RotateRemove");
    Finish();
    EXPECT_EQ(DataOf(hut).GetNumberOfParentTiles(), 1);
    const auto placed = Island();
    Play("restart\n begin");
    EXPECT_EQ(Island(), placed);
}

TEST_F(BuildingEditTest, ABuildingThatIsPickedUpWhileItLandsKeepsItsPlace) {
    SceneObject& hut = StartBuying(kHut);
    const auto island = Island();
    Play("tap ConfirmBuilding");
    ASSERT_GT(hut.Position().y, 0.1f);
    // Called directly, because picking up by touch takes over two seconds and the hut could have
    // landed by then.
    Buildings().PickUpBuilding(hut);
    Play("tap Back\n restart\n begin");
    EXPECT_EQ(Island(), island);
}

} // namespace
} // namespace plink
