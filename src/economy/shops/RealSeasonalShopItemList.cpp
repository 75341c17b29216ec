/*
 * Builds a season's offers from one of two sources: a text sheet, whose rows are filtered and then
 * sorted by price, or a record, whose rows keep their order. Both paths end in Add, which files an
 * item by its type and settles its currency. A number or name in a sheet that cannot be read is
 * logged and replaced by 0 or NONE, so the rest of the sheet still loads.
 */
#include "economy/shops/RealSeasonalShopItemList.h"

#include "economy/TableRow.h"
#include "foundation/Logging.h"

#include <algorithm>

namespace plink {

namespace {

using Fields = std::vector<std::string>;

// The columns of a sheet that are read.
enum Column {
    kKind = 2,
    kPeople = 3,
    kTerrain = 5,
    kName = 7,
    kQuantity = 10,
    // The unnumbered columns count on from kQuantity, from 11 here to 16 for kTheme, which makes
    // kColumnCount 17. Inserting one shifts those after it.
    kRequirement,
    kAmount,
    kRequiredName,
    kCurrency,
    kPrice,
    kTheme,
    kColumnCount
};

// The row must already have kColumnCount cells, as ParseSheet ensures, because the index is not
// checked.
int ReadInt(const Fields& row, Column column) {
    const std::optional<int> number = Strings::ParseInt(row[column]);
    if (!number)
        Logging::LogError(Strings::Format("[RealSeasonalShopItemList] Column {0} of {1} is not a number",
                                          static_cast<int>(column), row[kName]));
    return number.value_or(0);
}

template <class Enum>
Enum ReadName(const std::string& text, std::string_view complaint) {
    // A dash means NONE and is no error. Spaces are dropped before the lookup, so JADE ITEMS is
    // read as JADEITEMS.
    const std::optional<Enum> value = text == "-" ? Enum::NONE : ParseEnum<Enum>(Strings::ReplaceAll(text, " ", ""));
    if (!value)
        Logging::LogError(std::string(complaint) + text);
    return value.value_or(Enum::NONE);
}

// The first race found in the text wins, in the order of the list; a text that names none of them
// means ALL.
TroopRace ReadPeople(const std::string& text) {
    for (const TroopRace race : {TroopRace::TIKO, TroopRace::VARN, TroopRace::KOGG}) {
        if (Strings::Contains(text, NameOf(race)))
            return race;
    }
    return TroopRace::ALL;
}

// The type and currency stay at their defaults, PACKAGE and GEM. ReadItem starts from this and
// overwrites the type.
RealSeasonalShopItemData ReadPackage(const Fields& row) {
    RealSeasonalShopItemData item;
    item.m_TechName = row[kName];
    item.m_Cost = ReadInt(row, kPrice);
    item.m_Quantity = ReadInt(row, kQuantity);
    return item;
}

RealSeasonalShopItemData ReadItem(const Fields& row) {
    using enum UnlockRequirement;
    RealSeasonalShopItemData item = ReadPackage(row);
    item.m_ItemType =
        Strings::Contains(row[kKind], "TROOPS") ? SeasonalShopItemType::TROOP : SeasonalShopItemType::BUILDING;
    item.m_Theme = ReadName<SeasonTheme>(row[kTheme], "Unknown SeasonTheme! ");
    item.m_TroopRace = ReadPeople(row[kPeople]);
    item.m_IsGround = Strings::Contains(row[kTerrain], "GROUND");

    const auto requirement = ReadName<UnlockRequirement>(row[kRequirement], "Unknown UnlockRequirement for: ");
    item.m_Requirement = requirement;
    // The amount is read only with a requirement, so that an unused cell is not reported as a bad
    // number.
    if (requirement != NONE)
        item.m_RequirementAmount = ReadInt(row, kAmount);
    if (requirement == SPECIFICSEASONALTROOP || requirement == SPECIFICSEASONALBUILDING ||
        requirement == SEASONALBUILDINGTYPE)
        item.m_RequiredTechnicalName = row[kRequiredName];
    return item;
}

// The cells are taken one after another, so these calls must keep the order of the record's
// columns.
RealSeasonalShopItemData ReadRecordItem(TableRow& row) {
    RealSeasonalShopItemData item;
    item.m_ItemType = row.NextEnum<SeasonalShopItemType>();
    item.m_TechName = row.NextText();
    item.m_Cost = row.NextInt();
    item.m_Quantity = row.NextInt();
    item.m_Theme = row.NextEnum<SeasonTheme>();
    item.m_TroopRace = row.NextEnum<TroopRace>();
    item.m_IsGround = row.NextText() == "GROUND";
    item.m_Requirement = row.NextEnum<UnlockRequirement>();
    item.m_RequirementAmount = row.NextInt();
    item.m_RequiredTechnicalName = row.NextText();
    item.m_UnlockTheme = row.NextEnum<SeasonTheme>();
    return item;
}

} // namespace

RealSeasonalShopItemList RealSeasonalShopItemList::ParseSheet(std::string_view text) {
    RealSeasonalShopItemList list;
    const auto lines = Strings::SplitViews(text, "\n", Strings::EmptyPieces::Drop);
    // Starts at 1 because the first line holds the headings. Empty lines are already dropped, and
    // a text without rows gives an empty list.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        Fields row = Strings::Split(lines[line], "\t\r");
        // Pads a short row with empty cells, so that the columns can be indexed without a check.
        row.resize(kColumnCount);
        // A kind of SEASONAL marks a package. Other rows are offers only if their currency is
        // SEASONAL, and the rest are skipped.
        if (row[kKind] == "SEASONAL")
            list.Add(ReadPackage(row));
        else if (row[kCurrency] == "SEASONAL")
            list.Add(ReadItem(row));
    }
    // The stable sort keeps offers of equal price in the order of the sheet.
    for (auto* offers : {&list.m_PackageList, &list.m_BuildingList, &list.m_TroopList})
        std::ranges::stable_sort(*offers, {}, &RealSeasonalShopItemData::m_Cost);
    return list;
}

RealSeasonalShopItemList RealSeasonalShopItemList::LoadRecord(std::string_view tableName) {
    RealSeasonalShopItemList list;
    for (TableRow& row : TableRow::Load(tableName)) {
        // Rows marked KEY or PREMIUM describe the season; the others are read as offers.
        if (row.Accept("KEY"))
            list.m_SearchSeasonKey = row.NextText();
        else if (row.Accept("PREMIUM"))
            list.m_PremiumTroopTechnicalName = row.NextText();
        else
            list.Add(ReadRecordItem(row));
    }
    return list;
}

void RealSeasonalShopItemList::Add(RealSeasonalShopItemData item) {
    const SeasonalShopItemType type = item.m_ItemType;
    if (type == SeasonalShopItemType::PACKAGE) {
        m_PackageList.push_back(std::move(item));
    } else {
        // Neither reader sets a currency, so it is set here for troops and buildings, while
        // packages keep GEM.
        item.m_CostType = CostType::SEASONAL;
        (type == SeasonalShopItemType::TROOP ? m_TroopList : m_BuildingList).push_back(std::move(item));
    }
}

} // namespace plink
