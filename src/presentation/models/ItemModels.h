#pragma once

#include "engine/render/Model.h"

#include <string_view>

namespace plink {

// One facility, or one troop or building at one star count and colour: what its model is built from, and what items.ini
// says of it.
struct ItemModel {
    // "BUILD_TIKO_BARRACKS_ALL_01_2STAR_RED", whose base is "BUILD_TIKO_BARRACKS_ALL_01".
    std::string id;
    std::string base;
    // "buildings/tiko_barracks_all_01", for Models::Find or Models::AddTo together with the variant.
    std::string recipe;
    // The stars are its level. A colour or theme is a tag, and replaces the palette slot "accent".
    ModelVariant variant;

    // Buildings: how many tiles it covers, which is also a tag ("tiles2"); and for a tower "turret", "zap" or "sonar".
    int tiles = 1;
    std::string fires;
    // Troops: "ground", "air" or "mixed".
    std::string moves;
};

// Every troop, building and facility that the game has, from assets/text/items.ini. Asking builds no model.
class ItemModels {
public:
    // Null for an id that is neither a troop's nor a building's.
    static const ItemModel* Find(std::string_view id);
    // In the order of the file.
    static const std::vector<ItemModel>& Troops();
    static const std::vector<ItemModel>& Buildings();
    static const std::vector<ItemModel>& Facilities();

    // Makes "UI/UIAssets/UnitIcons/<id>", "UI/UIAssets/BuildingIcons/<id>" and "UI/UIAssets/FacilityIcons/FAC_<number
    // from 01>" pictures of the models.
    static void RegisterIcons();
};

} // namespace plink
