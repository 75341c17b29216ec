/*
 * Stocks the shop for the running season and counts which of its items the player owns. A season
 * change runs two loaders, each of which ignores the other's seasons, and then recounts if the
 * player is ready; loaded player data and granted troops or buildings also trigger a recount. The
 * recount sorts technical names into themes and caches the totals. Requirement checks read those
 * totals for seasonal items and themes, but query the account directly for specific items and
 * building types.
 */
#include "economy/shops/RealSeasonalShopDataManager.h"

#include "economy/Neighbours.h"
#include "economy/TableRow.h"
#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"

namespace plink {

using namespace economy;

namespace {

constexpr int kSeasonalCalendarIdBase = 2000;

// What the sheets of the seasons up to Easter do not say, by season.
struct SheetSeason {
    // Matches the third part of a technical name, as in PLK_TROOP_2018XMAS_TIKO_TRAIN.
    std::string_view key;
    std::string_view premiumTroop;
};
// Indexed by CurrentSeason, so the rows must keep the order of that enumeration, starting with
// DEFAULT.
constexpr std::array<SheetSeason, 5> kSheetSeasons{{
    {"2019DEFAULT", ""},
    {"2018XMAS", "PLK_TROOP_2018XMAS_TIKO_TRAIN"},
    {"2019CNY", "PLK_TROOP_2019CNY_TIKO_DRAGON"},
    {"2019SPRING", "PLK_TROOP_2019SPRING_TIKO_FLOWERKART"},
    {"2019EASTER", "PLK_TROOP_2019EASTER_TIKO_GUNDAMU"},
}};

// Null for CARNIVAL and later, which tells the callers to use what the loaded record said instead.
// A negative value would become a huge index and also give null.
const SheetSeason* FindSheetSeason(CurrentSeason season) {
    const auto index = static_cast<std::size_t>(season);
    return index < kSheetSeasons.size() ? &kSheetSeasons[index] : nullptr;
}

// NONE and COUNT are excluded, so a theme that passes can be used as an index into the totals.
bool IsTheme(SeasonTheme theme) {
    return theme > SeasonTheme::NONE && theme < SeasonTheme::COUNT;
}

// Calls the function with the technical name and the quantity of every kind of troop, and of every single building.
template <class Function>
void ForEachOwnedItem(Function function) {
    // Troops are stored with a quantity per kind, while created buildings are listed singly and so
    // count 1 each.
    const UserData& player = Account().m_UserData;
    for (const TroopQuantityData& troop : player.m_AllTroopData.m_AllOwnedTroops)
        function(troop.m_TechName, troop.m_QuantityOwned);
    for (const auto& building : player.m_AllBuildingData.m_AllCreatedBuildingData)
        function(building->m_TechName, 1);
}

const std::string& SeasonTitle() {
    return Global_Localisation::GetText(Settings().GetSeasonalTitleTextID());
}

} // namespace

void RealSeasonalShopDataManager::OnStart() {
    // The event reports only later changes, so the season already running is handled directly. If
    // the player is not ready yet, the count waits for OnPlayerDataLoaded.
    HandleSeasonChanged();
    GlobalEvents::OnSeasonChanged.Add(this, &RealSeasonalShopDataManager::HandleSeasonChanged);
    GlobalEvents::OnPlayerDataLoaded.Add(this, [this](UserData&) { CalculateCurrentSeasonOwned(); });
    GlobalEvents::OnGetTroopAsReward.Add(this, &RealSeasonalShopDataManager::CalculateCurrentSeasonOwned);
    GlobalEvents::OnGetBuildingAsReward.Add(this, &RealSeasonalShopDataManager::RecalculateBuildingOwned);
}

// The handlers hold this object's address, so they have to go before it does.
void RealSeasonalShopDataManager::OnDestroy() {
    GlobalEvents::OnSeasonChanged.RemoveAll(this);
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnGetTroopAsReward.RemoveAll(this);
    GlobalEvents::OnGetBuildingAsReward.RemoveAll(this);
}

// --- The catalogue

void RealSeasonalShopDataManager::HandleSeasonChanged() {
    // The catalogue comes before the count, because the search key of a later season is read from
    // its record.
    StartLoadingTextData();
    LoadSeasonalData();
    if (IsPlayerReady())
        CalculateCurrentSeasonOwned();
}

void RealSeasonalShopDataManager::StartLoadingTextData() {
    const CurrentSeason season = Settings().m_CurrentSeason;
    // DEFAULT has no sheet, and the seasons after EASTER belong to LoadSeasonalData.
    if (season == CurrentSeason::DEFAULT || season > CurrentSeason::EASTER)
        return;
    // The list starts with CHRISTMAS, so season 1 is at index 0 and EASTER, season 4, at index 3.
    // A list that is too short makes at() throw.
    const std::string& sheet = m_RealSeasonalShopData.at(static_cast<std::size_t>(season) - 1);
    Stock(season, RealSeasonalShopItemList::ParseSheet(Resources::Require(sheet)));
}

void RealSeasonalShopDataManager::LoadSeasonalData() {
    const CurrentSeason season = Settings().m_CurrentSeason;
    // A season that is already stocked is not read again. After a failed load m_SavedSeasonData is
    // unchanged, so the next call tries again.
    if (season <= CurrentSeason::EASTER || season == m_SavedSeasonData)
        return;
    const std::string record = "AutoGenData/RealSeasonalShop_" + NameOf(season);
    if (const std::string table = TableRow::RecordTableName(record); Resources::Exists(table))
        Stock(season, RealSeasonalShopItemList::LoadRecord(table));
    else
        Logging::LogError("Failed to read " + record);
}

// Replaces the whole catalogue at once. A sheet brings no search key or premium troop, so both
// members are emptied for it; the getters take these from kSheetSeasons for such seasons.
void RealSeasonalShopDataManager::Stock(CurrentSeason season, RealSeasonalShopItemList list) {
    m_SavedSeasonData = season;
    m_SearchSeasonKey = std::move(list.m_SearchSeasonKey);
    m_PremiumTroopTechnicalName = std::move(list.m_PremiumTroopTechnicalName);
    m_TroopShopData = std::move(list.m_TroopList);
    m_BuildingShopData = std::move(list.m_BuildingList);
    m_PackageShopData = std::move(list.m_PackageList);
}

// --- Seasons and themes

RealSeasonalShopDataManager::SeasonThemes RealSeasonalShopDataManager::GetSeasonTheme(CurrentSeason season) {
    if (season <= CurrentSeason::DEFAULT || season >= CurrentSeason::COUNT)
        return {SeasonTheme::NONE, SeasonTheme::NONE};
    // CHRISTMAS is 1, so second is 2 and the pair is FESTIVE (1) and JOYFUL (2). SUMMER is 6 and
    // gives SUNNY (11) and TROPICAL (12). A new season therefore needs two themes at the matching
    // place in SeasonTheme.
    const int second = 2 * static_cast<int>(season);
    return {static_cast<SeasonTheme>(second - 1), static_cast<SeasonTheme>(second)};
}

// Such a requirement is named after its theme: JADEITEMS counts JADE.
SeasonTheme RealSeasonalShopDataManager::GetSeasonThemeByUnlockRequirement(UnlockRequirement requirement) {
    // The range test relies on the theme requirements standing together in the enumeration. One
    // added outside this range would count as no theme, and IsPassUnlockRequirement would let it
    // pass.
    if (requirement < UnlockRequirement::JOYFULITEMS || requirement > UnlockRequirement::SUGAREDITEMS)
        return SeasonTheme::NONE;
    return ParseEnum<SeasonTheme>(Strings::ReplaceAll(NameOf(requirement), "ITEMS", "")).value_or(SeasonTheme::NONE);
}

SeasonTheme RealSeasonalShopDataManager::GetItemSeasonThemeByTechnicalName(std::string_view technicalName,
                                                                           std::string_view seasonKey,
                                                                           SeasonThemes themes) {
    // A themed name has exactly six parts, with the season key third and the theme or colour last.
    // PLK_TROOP_2018XMAS_TIKO_TRAIN has five, so it belongs to no theme although it is seasonal.
    const auto parts = Strings::SplitViews(technicalName, "_");
    if (parts.size() != 6 || Strings::Trim(parts[2]) != seasonKey)
        return SeasonTheme::NONE;
    const std::string_view variant = Strings::Trim(parts[5]);
    // A theme's own name is tried before the colours, so an item ending in JADE is found here.
    for (const SeasonTheme theme : themes) {
        if (variant == NameOf(theme))
            return theme;
    }
    // FESTIVE and FORTUNE are the first themes of CHRISTMAS and CHINESENEWYEAR, the two seasons
    // that use colours. For CHINESENEWYEAR, RED gives FORTUNE and GREEN gives JADE. In other
    // seasons an unmatched ending means no theme.
    if (themes[0] == SeasonTheme::FESTIVE || themes[0] == SeasonTheme::FORTUNE)
        return themes[variant == "RED" ? 0 : 1];
    return SeasonTheme::NONE;
}

// The id is the base plus the season's number: 2001 for CHRISTMAS, 2006 for SUMMER. Reordering
// CurrentSeason would change the ids.
int RealSeasonalShopDataManager::GetSeasonalCalendarId(CurrentSeason season) {
    const bool isSeason = season > CurrentSeason::DEFAULT && season < CurrentSeason::COUNT;
    return isSeason ? kSeasonalCalendarIdBase + static_cast<int>(season) : -1;
}

// The argument chooses only among the sheet seasons. For a later season the answer comes from the
// catalogue in stock, so that season has to be loaded first.
std::string RealSeasonalShopDataManager::GetSearchSeasonKey(CurrentSeason season) const {
    const SheetSeason* sheet = FindSheetSeason(season);
    return sheet ? std::string(sheet->key) : m_SearchSeasonKey;
}

// Follows the same rule as GetSearchSeasonKey: the table up to EASTER, the loaded record after
// that. DEFAULT has no premium troop.
std::string RealSeasonalShopDataManager::GetPremiumTroopTechName(CurrentSeason season) const {
    const SheetSeason* sheet = FindSheetSeason(season);
    return sheet ? std::string(sheet->premiumTroop) : m_PremiumTroopTechnicalName;
}

// NONE and COUNT get an empty picture without a lookup.
Picture RealSeasonalShopDataManager::GetThemeIcon(SeasonTheme theme) {
    return IsTheme(theme) ? Pictures::Find("UI/UIAssets/Season/UI_ICON_THEME_" + NameOf(theme)) : Picture();
}

std::array<Picture, 2> RealSeasonalShopDataManager::GetSeasonalDecoration(CurrentSeason season) {
    const std::string top = "UI/UIAssets/Season/UI_POPUP_SEASONAL_" + NameOf(season);
    return {Pictures::Find(top), Pictures::Find(top + "_SIDE")};
}

// The enumerator's name is part of the text id, so JADE gives SEASONALTHEME_JADE and renaming a
// theme would break its text.
std::string RealSeasonalShopDataManager::GetThemeTextID(SeasonTheme theme) {
    return "SEASONALTHEME_" + NameOf(theme);
}

std::string RealSeasonalShopDataManager::GetLocalisedThemeTextID(SeasonTheme theme) {
    return Global_Localisation::GetText(GetThemeTextID(theme));
}

std::string RealSeasonalShopDataManager::GetLocalisedSeasonalShopTitle() {
    return Global_Localisation::GetText("SEASONAL_SHOP_PREFIX", SeasonTitle());
}

std::string RealSeasonalShopDataManager::GetLocalisedSeasonalCalendarTitle() {
    return Global_Localisation::GetText("SEASONALMENU_REWARDS_GENERIC_TITLE", SeasonTitle());
}

// --- What the player owns

void RealSeasonalShopDataManager::CalculateCurrentSeasonOwned() {
    // The key and themes are the same for all items, so they are fetched once before the loop.
    const std::string key = GetSearchSeasonKey(Settings().m_CurrentSeason);
    const SeasonThemes themes = GetSeasonTheme(Settings().m_CurrentSeason);
    m_SeasonalOwned = GetNumberOfSeasonalsOwned();
    // The totals are added up from nothing, so old ones must be cleared or each recount would add
    // to the last.
    m_TotalThemeItemOwned.fill(0);
    ForEachOwnedItem([&](const std::string& name, int quantity) {
        // Items without a theme land in the slot of NONE, which keeps the index valid without a
        // test. GetSeasonThemeItemOwned does not give that slot out.
        m_TotalThemeItemOwned[static_cast<int>(GetItemSeasonThemeByTechnicalName(name, key, themes))] += quantity;
    });
}

// The -1 fails any requirement of 0 or more.
int RealSeasonalShopDataManager::GetSeasonThemeItemOwned(SeasonTheme theme) const {
    return IsTheme(theme) ? m_TotalThemeItemOwned[static_cast<int>(theme)] : -1;
}

// Counts afresh from the account and accepts the key anywhere in the name. This is looser than the
// theme count: a five-part name such as PLK_TROOP_2019CNY_TIKO_DRAGON counts here but adds to no
// theme.
int RealSeasonalShopDataManager::GetNumberOfSeasonalsOwned() const {
    const std::string key = GetSearchSeasonKey(Settings().m_CurrentSeason);
    int count = 0;
    ForEachOwnedItem(
        [&](const std::string& name, int quantity) { count += Strings::Contains(name, key) ? quantity : 0; });
    return count;
}

int RealSeasonalShopDataManager::GetNumberOfSpecificTroopOwned(std::string_view technicalName) {
    return Account().m_UserData.GetSpecificTroopOwnedCount(technicalName);
}

int RealSeasonalShopDataManager::GetNumberOfSpecificBuildingOwned(std::string_view technicalName) {
    return Account().m_UserData.GetSpecificBuildingOwnedCount(technicalName);
}

// Reads the list that keeps a quantity per kind of building, not the list of single buildings that
// ForEachOwnedItem uses. A text found in several names adds up all their quantities.
int RealSeasonalShopDataManager::GetNumberOfSeasonalBuildingType(std::string_view buildingType) {
    int count = 0;
    for (const BuildingQuantityData& building : Account().m_UserData.m_AllBuildingData.m_AllOwnedBuildings)
        count += Strings::Contains(building.m_TechName, buildingType) ? building.m_QuantityOwned : 0;
    return count;
}

bool RealSeasonalShopDataManager::IsPassUnlockRequirement(UnlockRequirement requirement, int requiredAmount,
                                                          std::string_view technicalName,
                                                          SeasonTheme unlockTheme) const {
    switch (requirement) {
    case UnlockRequirement::SEASONALITEMS:
        // This total and the theme totals are as old as the last recount, whereas the three cases
        // below ask the account now.
        return m_SeasonalOwned >= requiredAmount;
    case UnlockRequirement::SPECIFICSEASONALTROOP:
        return GetNumberOfSpecificTroopOwned(technicalName) >= requiredAmount;
    case UnlockRequirement::SPECIFICSEASONALBUILDING:
        return GetNumberOfSpecificBuildingOwned(technicalName) >= requiredAmount;
    case UnlockRequirement::SEASONALBUILDINGTYPE:
        return GetNumberOfSeasonalBuildingType(technicalName) >= requiredAmount;
    case UnlockRequirement::SEASONTHEME:
        return GetSeasonThemeItemOwned(unlockTheme) >= requiredAmount;
    // Covers the requirements named after a theme: JADEITEMS with an amount of 5 passes once the
    // JADE total is 5. NONE gives no theme and so passes.
    default:
        const SeasonTheme theme = GetSeasonThemeByUnlockRequirement(requirement);
        return theme == SeasonTheme::NONE || GetSeasonThemeItemOwned(theme) >= requiredAmount;
    }
}

std::string RealSeasonalShopDataManager::GetLocalisedUnlockRequirementText(UnlockRequirement requirement,
                                                                           int requiredAmount,
                                                                           std::string_view technicalName,
                                                                           SeasonTheme unlockTheme) {
    // Expects a kind already in the player's language, whereas ownSpecific takes a text id and
    // looks it up itself.
    const auto ownItems = [&](const std::string& kind) {
        return Global_Localisation::GetText("SEASONAL_UNLOCKREQUIREMENT_ITEM_TXT", requiredAmount, kind);
    };
    const auto ownSpecific = [&](const std::string& textId) {
        return Global_Localisation::GetText("SEASONAL_UNLOCKREQUIREMENT_SPECIFICITEM_TXT", requiredAmount,
                                            Global_Localisation::GetText(textId));
    };
    switch (requirement) {
    case UnlockRequirement::SEASONALITEMS:
        return ownItems(Strings::ToLower(SeasonTitle()));
    case UnlockRequirement::SPECIFICSEASONALTROOP:
    case UnlockRequirement::SPECIFICSEASONALBUILDING:
        return ownSpecific(std::string(technicalName) + "_NAME");
    case UnlockRequirement::SEASONALBUILDINGTYPE:
        // The text speaks of buildings in general and does not name the type asked for.
        return ownSpecific("GENERIC_TEXT_BUILDINGS");
    case UnlockRequirement::SEASONTHEME:
        return ownItems(GetLocalisedThemeTextID(unlockTheme));
    // Mirrors the default case of IsPassUnlockRequirement, so a requirement that passes for lack
    // of a theme also has no text.
    default:
        const SeasonTheme theme = GetSeasonThemeByUnlockRequirement(requirement);
        return theme == SeasonTheme::NONE ? "" : ownItems(GetLocalisedThemeTextID(theme));
    }
}

} // namespace plink
