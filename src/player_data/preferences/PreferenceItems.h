/*
 * Fixes the item names and slot counts from which PreferenceTable builds its families of keys. A
 * name takes the place of "{}" in a key pattern, so "PLK_FAC_CAVE" in "{}Skin" gives the key
 * "PLK_FAC_CAVESkin". A renamed entry therefore makes the table look under a new key, and the
 * value saved under the old one is no longer read. The order of a list is also the order in which
 * its family's values are built. The views point at string literals, so they stay valid for the
 * whole run.
 */
#pragma once

#include <array>
#include <string_view>

namespace plink {

// The items that have preference keys of their own. Whatever is not listed here cannot be saved.

inline constexpr auto kStoredFacilityNames = std::to_array<std::string_view>(
    {"PLK_FAC_CAVE",        "PLK_FAC_GOLDMINE",  "PLK_FAC_POWERSTATION", "PLK_FAC_WORKSHOP",  "PLK_FAC_LIGHTHOUSE",
     "PLK_FAC_GRAVEYARD",   "PLK_FAC_MARKET",    "PLK_FAC_GASSTATION",   "PLK_FAC_STATUE",    "PLK_FAC_SUPPLYSHACK",
     "PLK_FAC_OBSERVATORY", "PLK_FAC_WASTESILO", "PLK_FAC_UOBSERVATORY", "PLK_FAC_AQUARIUM",  "PLK_FAC_WATERPARK",
     "PLK_FAC_RADIO",       "PLK_FAC_POSTAL",    "PLK_FAC_AUCTION",      "PLK_FAC_BAR",       "PLK_FAC_BLACKMARKET",
     "PLK_FAC_FOODPLACE",   "PLK_FAC_BANK",      "PLK_FAC_HOTEL",        "PLK_FAC_LAUNCHPAD", "PLK_FAC_TRAINSTATION"});

// Five families in PreferenceTable use this list, so one more id here adds five keys, such as
// "PLK_MANUAL_CATEGORYLEVEL" and "PLK_MANUAL_VALUE". The text "REACH_HQLEVEL" is repeated in the
// table as the exception whose progress starts at 1. If it were changed here alone, the exception
// would no longer match and the progress would start at 0 without any error.
inline constexpr auto kStoredAchievementIds = std::to_array<std::string_view>({"PLK_MANUAL",
                                                                               "PLK_SPEECH",
                                                                               "COLLECT_NORMALTROOP",
                                                                               "COLLECT_SEASONTROOP",
                                                                               "COLLECT_VARNTROOP",
                                                                               "COLLECT_TIKOTROOP",
                                                                               "COLLECT_KOGGTROOP",
                                                                               "COLLECT_NORMALBUILDING",
                                                                               "COLLECT_SEASONBUILDING",
                                                                               "COLLECT_VARNBUILDING",
                                                                               "COLLECT_TIKOBUILDING",
                                                                               "COLLECT_KOGGBUILDING",
                                                                               "COLLECT_TREEBUILDING",
                                                                               "COLLECT_KOINBUILDING",
                                                                               "COLLECT_JUICEJARBUILDING",
                                                                               "COLLECT_TOWERBUILDING",
                                                                               "REACH_HQLEVEL",
                                                                               "REACH_KOINAMOUNT",
                                                                               "FACILITY_01",
                                                                               "FACILITY_02",
                                                                               "FACILITY_03",
                                                                               "FACILITY_04",
                                                                               "FACILITY_05",
                                                                               "FACILITY_06",
                                                                               "FACILITY_07",
                                                                               "FACILITY_08",
                                                                               "FACILITY_09",
                                                                               "FACILITY_10",
                                                                               "FACILITY_11",
                                                                               "FACILITY_12",
                                                                               "FACILITY_13",
                                                                               "FACILITY_14",
                                                                               "FACILITY_15",
                                                                               "FACILITY_16",
                                                                               "FACILITY_17",
                                                                               "FACILITY_18",
                                                                               "FACILITY_19",
                                                                               "FACILITY_20",
                                                                               "FACILITY_21",
                                                                               "FACILITY_22",
                                                                               "FACILITY_23",
                                                                               "FACILITY_24",
                                                                               "FACILITY_25",
                                                                               "BOOST_01",
                                                                               "BOOST_02",
                                                                               "BOOST_03",
                                                                               "SCREENSHOT_CAPTURE",
                                                                               "SCREENSHOT_SHARE",
                                                                               "VIDEO_WATCH",
                                                                               "PIRATE_EVENTCLEAR",
                                                                               "PIRATE_SHOTDOWN"});

// Numbered from 001 with three digits, and the zeros are part of the key:
// "DAILYQUEST_001_DAILYACHIEVEMENTPROGRESS". Each id has two keys, one for progress and one for
// being cleared.
inline constexpr auto kStoredDailyAchievementIds = std::to_array<std::string_view>(
    {"DAILYQUEST_001", "DAILYQUEST_002", "DAILYQUEST_003", "DAILYQUEST_004", "DAILYQUEST_005", "DAILYQUEST_006"});

// Numbered from 00 with two digits, unlike the daily ids, which start at 001. Each id has one key,
// such as "QUEST_00_COMPLETED_TIMES". The length happens to equal kStoredStorySlots, but the two
// are independent and a change to one does not change the other.
inline constexpr auto kStoredQuestIds =
    std::to_array<std::string_view>({"QUEST_00", "QUEST_01", "QUEST_02", "QUEST_03", "QUEST_04", "QUEST_05", "QUEST_06",
                                     "QUEST_07", "QUEST_08", "QUEST_09"});

// Follows the list of names, so the 25 names give the keys "facility_0_prestige_level" to
// "facility_24_prestige_level". These keys hold a number and no name. A name added to the list,
// wherever it is put, adds only the next number at the end. The cast gives the int that
// PreferenceTable::Numbers takes.
inline constexpr int kStoredFacilityCount = static_cast<int>(kStoredFacilityNames.size());
// Gives "QUESTSLOT_0" to "QUESTSLOT_2". With a lower count the table would stop reading the
// highest slots, though their values would stay on the device.
inline constexpr int kActiveQuestSlots = 3;
// Gives "STORYQUESTSLOT_0" to "STORYQUESTSLOT_9", without the leading zero of the quest ids.
inline constexpr int kStoredStorySlots = 10;
// Shared by the island skins and the head skins, so raising it by one adds a key to both families.
// The valid numbers are 0 to 9.
inline constexpr int kStoredSkins = 10;

} // namespace plink
