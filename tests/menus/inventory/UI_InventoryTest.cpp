/*
 * Tests the inventory panel: the buttons for owned troops and buildings, placing and keeping them,
 * the limits on both, and the description opened below a button. The fixture skips the tutorial,
 * and tests stock the account before the panel is opened. Scripts do the tapping, while the
 * helpers look up buttons and descriptions beneath the inventory's own object.
 */
#include "menus/inventory/UI_Inventory.h"

#include "foundation/settings/Global_GameSettings.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "hud/widgets/UI_Button.h"
#include "menus/inventory/UI_Inventory_DescriptionScript.h"
#include "menus/inventory/UI_Inventory_ItemScript.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/models/ItemModels.h"
#include "support/GameTest.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/Building_DataScript.h"
#include "world/troops/TroopDataManager.h"

namespace plink {
namespace {

class UI_InventoryTest : public GameTest {
protected:
    UI_InventoryTest() { Play("skip-tutorial"); }

    static UserAccountManager& Account() { return *UserAccountManager::Instance(); }
    static SceneObject& Inventory() { return UI_Transition_Interface::Instance()->m_Inventory->Owner(); }
    static bool CanPress(std::string_view name) { return Inventory().FindBelow(name)->Get<Button>()->IsInteractable(); }

    // Adds both the ownership and a record that carries only the name. The troop counts towards
    // the total but is not yet active on the island.
    static void StoreTroop(const std::string& techName) {
        Account().AddOwnedTroop(techName);
        Account().AddPlacedTroop(std::make_shared<TroopCreatedData>(TroopCreatedData{.m_TechName = techName}));
    }

    static std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        for (const auto* button : Inventory().GetAllInChildren<UI_Inventory_ItemScript>())
            names.push_back(button->ItemName());
        return names;
    }
};

TEST_F(UI_InventoryTest, EachKnownKindHasOneButtonInCatalogueOrder) {
    TroopDataManager& troops = *TroopDataManager::Instance();
    const std::vector<std::string> inOrder{"TROOP_TIKO_01_1STAR", "TROOP_TIKO_02_1STAR",
                                           troops.m_SeasonalTroopList.front(), "PLK_TROOP_VARN_CHICK_01"};
    // One kind is in two lists, and the last in none but the gem troops'.
    troops.m_GemTroopList.insert(troops.m_GemTroopList.begin(), inOrder[2]);
    std::erase_if(troops.m_UnlockData, [&](const auto& row) { return row.m_TechnicalName == inOrder[3]; });
    StoreTroop("TROOP_THAT_IS_IN_NO_LIST");
    // Stored in reverse and with one kind twice, so neither the order nor the number of buttons
    // can simply follow the account. With the unknown troop that makes 6 in total but only 4
    // buttons.
    for (const int index : {3, 2, 1, 0, 1})
        StoreTroop(inOrder[index]);

    Play("tap Inventory\n see \"0/40 Active (6 Total)\"");
    EXPECT_EQ(ButtonNames(), inOrder);
    Play("tap PLK_TROOP_VARN_CHICK_01\n tap Place\n see \"1/40 Active\"");
}

TEST_F(UI_InventoryTest, AtTheCapNoTroopCanBePlacedUntilOneIsKept) {
    // The cap of 2 is below the 3 stored, so Place must go dead while one troop is still waiting.
    Global_GameSettings::Instance()->m_MaximumNumberOfTroops = 2;
    for (int i = 0; i < 3; ++i)
        StoreTroop("TROOP_TIKO_01_1STAR");
    Play("tap Inventory\n tap TROOP_TIKO_01_1STAR");
    // Nothing is placed yet, so there is nothing to keep.
    EXPECT_FALSE(CanPress("Keep"));
    Play("tap Place 2\n see \"2 / 3\"");
    EXPECT_FALSE(CanPress("Place"));
    // Keep brings the count down to 1 and so frees a place, which Place uses up again. KeepAll
    // then returns both troops after a confirmation, leaving 0 of 3.
    Play("tap Keep\n tap Place\n tap KeepAll\n tap Confirm\n see \"0 / 3\"");
    EXPECT_TRUE(CanPress("Place"));
    EXPECT_FALSE(CanPress("Keep"));
}

TEST_F(UI_InventoryTest, ThePlacedTotalNeverGoesBelowZero) {
    StoreTroop("TROOP_TIKO_01_1STAR");
    Play("tap Inventory\n tap TROOP_TIKO_01_1STAR\n tap Place\n expect troops_placed 1");
    // The count is forced to 0 while a troop still stands on the island. Keeping that troop would
    // take it to -1 without a lower limit.
    Account().SetTotalTroopPlaced(0);
    Play("tap Keep\n see \"0 / 1\"\n expect troops_placed 0");
}

TEST_F(UI_InventoryTest, TheLastBuildingCanBeReachedAndItsDescriptionReplacesTheOneBefore) {
    Play("fill-island\n tap Inventory\n tap Tabs/Buildings");
    const std::vector<std::string> names = ButtonNames();
    // A long list is needed for reaching its last button to mean anything.
    ASSERT_GT(names.size(), 50u);
    Play("tap BuildingsList/" + names.front() + "\n tap BuildingsList/" + names.back() + "\n see Keep");

    const auto rows = Inventory().GetAllInChildren<UI_Inventory_DescriptionScript>();
    ASSERT_EQ(rows.size(), 1u);
    // The description is a row of its own in the list, directly after the row that holds the
    // tapped button. Only one may exist, so opening the last has to remove the first.
    EXPECT_EQ(rows[0]->Owner().SiblingIndex(), Inventory().FindBelow(names.back())->Parent()->SiblingIndex() + 1);
}

TEST_F(UI_InventoryTest, AFullIslandRefusesAStoredBuildingAndOneWithoutTilesCanBeKept) {
    Play("fill-island");
    BuildingDataManager& buildings = *BuildingDataManager::Instance();
    Building_DataScript& first = *buildings.m_AllRuntimeBuildings.front();
    // The name is copied, so it can still be used at the end, after the building has been kept.
    const std::string kind = first.m_BuildingData->m_TechName;
    // Gives a second building of the same kind, which stays in storage because no room is left.
    // Place must then show the message and leave the inventory open.
    buildings.GetRewardBuilding(kind, 1, false);
    Play("tap Inventory\n tap Tabs/Buildings\n tap BuildingsList/" + kind +
         "\n tap Place\n see \"Your island is full\"\n expect panels UI_Inventory");

    // The building gives up its tiles first, so Keep has to work for one that stands on none. The
    // placed count of its kind must still come down to 0.
    first.LeaveTiles();
    Play("tap Keep\n wait 1\n tap RemoveBuilding");
    EXPECT_EQ(Account().m_UserData.GetSpecificBuildingPlacedCount(kind), 0);
}

TEST_F(UI_InventoryTest, EveryDescriptionFitsInEveryLanguage) {
    // One of each kind is stored so that every description can be opened.
    for (const auto& row : TroopDataManager::Instance()->m_UnlockData)
        StoreTroop(row.m_TechnicalName);
    for (const ItemModel& building : ItemModels::Buildings())
        BuildingDataManager::Instance()->GetRewardBuilding(building.id, 1, false);
    for (const std::string language : {"EN", "JA", "ZH", "ID"}) {
        Play("language " + language + "\n tap Inventory");
        for (const std::string tab : {"Troops", "Buildings"}) {
            Play("tap Tabs/" + tab);
            for (auto* button : Inventory().FindBelow(tab + "List")->GetAllInChildren<UI_Inventory_ItemScript>()) {
                // The handler is called directly, so a button outside the visible part of the list
                // needs no scrolling first.
                button->OnClickInventoryButton();
                Play("wait 0.07\n check-texts");
            }
        }
    }
}

} // namespace
} // namespace plink
