/*
 * Answers the inventory's questions about troops and buildings, and carries out its orders to
 * place or keep them, through one interface with two implementations. Counts come from the
 * player's record, and the objects on the island from the managers' runtime lists. Keeping an item
 * clears the placed mark in its record and destroys its object, so it stays owned and can be
 * placed again. Troops are placed and kept directly, while a single building goes through edit
 * mode; KeepAll stores either sort without it.
 */
#include "menus/inventory/OwnedItems.h"

#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "menus/shared/Purchases.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundInterface.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/Building_DataScript.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using namespace menus;

namespace {

// A kind may be in more than one of the lists.
template <class Row>
std::vector<std::string> KindsOwned(const OwnedItems& items, const std::vector<Row>& catalogue,
                                    const std::vector<std::string>& seasonal, const std::vector<std::string>& gem) {
    // A vector with a linear search, not a set, because the order of first appearance is the order
    // on the screen. A kind that is in both the catalogue and the gem list keeps its place from
    // the catalogue.
    std::vector<std::string> kinds;
    // Captures by reference, so the copies that the algorithms make of it all fill the same
    // vector.
    const auto add = [&](const std::string& techName) {
        if (items.CountsOf(techName).total > 0 && std::ranges::find(kinds, techName) == kinds.end())
            kinds.push_back(techName);
    };
    // The projection hands over the row's name, so one lambda serves the catalogue's rows and the
    // plain names of the other two lists.
    std::ranges::for_each(catalogue, add, &Row::m_TechnicalName);
    std::ranges::for_each(seasonal, add);
    std::ranges::for_each(gem, add);
    return kinds;
}

class OwnedTroops final : public OwnedItems {
public:
    const std::string& Plural() const override { return Global_Localisation::GetText("GENERIC_TEXT_TROOPS"); }

    std::vector<std::string> Kinds() const override {
        return KindsOwned(*this, Manager().m_UnlockData, Manager().m_SeasonalTroopList, Manager().m_GemTroopList);
    }

    Picture Icon(std::string_view techName) const override {
        return TemplateDataManager::Instance()->LoadTroopSprite(techName);
    }

    Counts CountsOf(std::string_view techName) const override {
        const UserData& player = Account().m_UserData;
        // The order is that of the fields in Counts: placed first, then owned. Swapped, Stored()
        // would turn negative.
        return {player.GetSpecificTroopPlacedCount(techName), player.GetSpecificTroopOwnedCount(techName)};
    }

    // Troops that were kept in this frame are still counted here, since they leave the manager's
    // list when the frame ends.
    int NumberOnIsland() const override { return int(Manager().m_AllRuntimeTroops.size()); }
    bool IsAtCap() const override { return NumberOnIsland() >= Settings().m_MaximumNumberOfTroops; }

    void PlaceItem(const std::string& techName) const override {
        SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
        // The search is for a record of this kind that is not placed, because the troop to be
        // placed is one the player already owns. With none in storage, nothing happens beyond the
        // click sound.
        const auto& records = Account().m_UserData.m_AllTroopData.m_AllCreatedTroopData;
        const auto stored = std::ranges::find_if(
            records, [&](const auto& record) { return record->m_TechName == techName && !record->m_Placed; });
        if (stored == records.end())
            return;
        const ObjectTemplate model = TemplateDataManager::Instance()->GetTroopTemplate(techName);
        if (!model)
            Logging::LogError("[UI_Inventory] There is no template for the troop " + techName);
        else if (Manager().PlaceStoredTroop(model, *stored))
            Account().SetTotalTroopPlaced(Account().GetTotalTroopPlaced() + 1);
    }

    void KeepItem(const std::string& techName) const override {
        const auto& troops = Manager().m_AllRuntimeTroops;
        // Passing over troops that are already leaving matters when two are kept in the same
        // frame: the second call finds another troop, not the first one again.
        const auto troop = std::ranges::find_if(troops, [&](const Handle<Troop_DataScript>& candidate) {
            return IsStaying(*candidate) && candidate->m_CreatedData->m_TechName == techName;
        });
        if (troop == troops.end())
            return;
        Store(**troop);
        // Not every troop that came onto the island was counted.
        Account().SetTotalTroopPlaced(std::max(Account().GetTotalTroopPlaced() - 1, 0));
    }

    void KeepAll() const override {
        // Changes the records of troops still on their way out no second time. Troops without a
        // record are left on the island.
        for (const auto& troop : Manager().m_AllRuntimeTroops)
            if (IsStaying(*troop))
                Store(*troop);
        Account().SetTotalTroopPlaced(0);
    }

private:
    static TroopDataManager& Manager() { return *TroopDataManager::Instance(); }

    // One that has been kept stays in the manager's list until the frame ends.
    static bool IsStaying(const Troop_DataScript& troop) { return troop.m_CreatedData && !troop.IsDestroyRequested(); }

    static void Store(Troop_DataScript& troop) {
        // The record outlives the troop. Once its mark is cleared, PlaceItem can find it as a
        // stored one.
        troop.m_CreatedData->m_Placed = false;
        troop.Owner().Destroy();
    }
};

class OwnedBuildings final : public OwnedItems {
public:
    const std::string& Plural() const override { return Global_Localisation::GetText("GENERIC_TEXT_BUILDINGS"); }

    std::vector<std::string> Kinds() const override {
        return KindsOwned(*this, Manager().m_UnlockData, Manager().m_SeasonalBuildingList, Manager().m_GemBuildingList);
    }

    Picture Icon(std::string_view techName) const override {
        return TemplateDataManager::Instance()->LoadBuildingSprite(techName);
    }

    Counts CountsOf(std::string_view techName) const override {
        const UserData& player = Account().m_UserData;
        return {player.GetSpecificBuildingPlacedCount(techName), player.GetSpecificBuildingOwnedCount(techName)};
    }

    int NumberOnIsland() const override { return int(Manager().m_AllRuntimeBuildings.size()); }
    // A full island is explained when the button is pressed.
    bool IsAtCap() const override { return false; }

    // The island is checked before anything is created, and editing starts only if the manager did
    // create a building. The total of placed buildings is not touched here.
    void PlaceItem(const std::string& techName) const override {
        if (RefuseIfIslandFull())
            return;
        SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
        if (Manager().CreateBuildingForPlacement(techName))
            StartEditing();
    }

    // The remove button of edit mode does the storing.
    void KeepItem(const std::string& techName) const override {
        const auto& buildings = Manager().m_AllRuntimeBuildings;
        const auto building = std::ranges::find_if(buildings, [&](const Building_DataScript* candidate) {
            return candidate->m_BuildingData->m_TechName == techName;
        });
        if (building == buildings.end())
            return;
        PlinkCameraManager& camera = *PlinkCameraManager::Instance();
        // The argument is evaluated first, so the building has been picked up by the time the
        // camera moves to the place that the call returns.
        camera.ZoomToNewLocation(Manager().PickUpBuilding((*building)->Owner()), PlinkCameraManager::CameraMode::EDIT);
        camera.ResetDefaultCameraLimits();
        StartEditing();
    }

    void KeepAll() const override {
        // The loop walks the manager's own list, so it relies on Destroy not removing entries from
        // that list while it runs.
        for (Building_DataScript* building : Manager().m_AllRuntimeBuildings) {
            building->m_BuildingData->m_Placed = false;
            building->Owner().Destroy();
        }
        Account().SetTotalBuildingPlaced(0);
    }

private:
    static BuildingDataManager& Manager() { return *BuildingDataManager::Instance(); }

    // Shared by placing and keeping. The first event closes the inventory, which listens for
    // building edits, before edit mode is entered.
    static void StartEditing() {
        GlobalEvents::SendModifyBuildingEvent();
        GlobalEvents::SendEnterEditMode();
        // Leaving edit mode toggles the menu. This makes that toggle close it, unseen.
        UI_BottomSlidingPanel& menu = *UI_BottomSlidingPanel::Instance();
        menu.ForcePanelBool(true);
        menu.UpdateUseLastSelectedIndex(false);
        menu.UpdateDisablePanelAnimation(true);
    }
};

// Neither object has any fields, so one constant of each serves every caller. They last as long as
// the program, which lets the pages and item buttons hold plain pointers to them.
constexpr OwnedTroops kTroops;
constexpr OwnedBuildings kBuildings;

} // namespace

const OwnedItems& OwnedItems::Troops() {
    return kTroops;
}

const OwnedItems& OwnedItems::Buildings() {
    return kBuildings;
}

} // namespace plink
