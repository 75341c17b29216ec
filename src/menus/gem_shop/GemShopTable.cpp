/*
 * Turns the text of the gem shop's table into two lists of products, one of troops and one of
 * buildings, keeping the order of the rows. A row that cannot be used is left out without stopping
 * the rest.
 */
#include "menus/gem_shop/GemShopTable.h"

#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/text/TextTable.h"
#include "foundation/utilities/EnumNames.h"

namespace plink {

namespace {

// Positions among the cells that remain once the empty ones are removed.
constexpr std::size_t kKindCell = 0;
constexpr std::size_t kRaceCell = 1;
constexpr std::size_t kIdCell = 5;
constexpr std::size_t kPriceCell = 9;

// A name that matches none of the three gives Unset, and the row is still used.
TroopRace ReadRace(std::string_view cell) {
    for (const TroopRace race : {TroopRace::TIKO, TroopRace::VARN, TroopRace::KOGG}) {
        if (cell == NameOf(race))
            return race;
    }
    return TroopRace::Unset;
}

} // namespace

GemShopTable GemShopTable::Parse(std::string_view text) {
    GemShopTable table;
    for (TextTable::Row& row : TextTable::Parse(text)) {
        std::erase(row, "");
        // The price is the last cell read, so a row of ten cells or more has the others too. A
        // price of 0 is accepted.
        const std::optional<int> price = row.size() > kPriceCell ? Strings::ParseInt(row[kPriceCell]) : std::nullopt;
        if (!price || *price < 0) {
            Logging::LogError("[GemShopTable] A row has no price: " + Strings::Join(row, ","));
            continue;
        }
        const bool isTroop = row[kKindCell] == "TROOPS";
        if (!isTroop && row[kKindCell] != "BUILDING")
            continue;
        const std::string& id = row[kIdCell];
        (isTroop ? table.m_TroopsList : table.m_BuildingsList)
            .push_back({.m_ProductID = id,
                        .m_ProductType = isTroop ? RewardTypeEnum::TROOPS : RewardTypeEnum::BUILDINGS,
                        .m_Race = ReadRace(row[kRaceCell]),
                        .m_Title = Global_Localisation::GetText(id + "_NAME"),
                        .m_Description = Global_Localisation::GetText(id + "_DESC"),
                        .m_Price = *price});
    }
    return table;
}

} // namespace plink
