/*
 * Builds the families of keys that the table's member initializers ask for. The items come from an
 * enumeration, from the lists in PreferenceItems.h or from counting. IntFamily and TextFamily then
 * put each item into the key pattern and make one cached value of it, tied to the table's queue.
 */
#include "player_data/preferences/PreferenceTable.h"

#include "economy/boosts/BoostType.h"
#include "economy/shops/CurrentSeason.h"
#include "foundation/utilities/EnumNames.h"
#include "player_data/saves/SaveFileType.h"

#include <algorithm>

namespace plink {

namespace {

// The names of the enumeration's values below the given one.
template <class Enum>
std::vector<std::string> NamesBelow(Enum end) {
    // Expects the values to run from 0 without gaps; the end marker itself is left out. The names
    // become parts of keys, so renaming an enumerator moves its value to another key.
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(end));
    for (int value = 0; value < static_cast<int>(end); ++value)
        names.push_back(NameOf(static_cast<Enum>(value)));
    return names;
}

} // namespace

PreferenceTable::PreferenceTable(PreferenceQueue& writeQueue) : queue(writeQueue) {}

PreferenceTable::Ints PreferenceTable::IntFamily(std::string_view key, const Items& items, int fallback,
                                                 Exceptions exceptions) {
    std::vector<Int> values;
    for (const std::string& item : items) {
        // Compared with the item, not with the finished key.
        const auto exception = std::ranges::find(exceptions, item, &Exceptions::value_type::first);
        values.emplace_back(queue, Strings::ReplaceAll(key, "{}", item),
                            exception == exceptions.end() ? fallback : exception->second);
    }
    // The family also receives the general fallback, without the exceptions.
    return {std::move(values), fallback};
}

PreferenceTable::Texts PreferenceTable::TextFamily(std::string_view key, const Items& items,
                                                   const std::string& fallback) {
    std::vector<Text> values;
    for (const std::string& item : items)
        values.emplace_back(queue, Strings::ReplaceAll(key, "{}", item), fallback);
    return {std::move(values), fallback};
}

PreferenceTable::Items PreferenceTable::Numbers(int count) {
    Items numbers;
    // Counts from 0 without padding, so 3 gives "0", "1" and "2". A count of zero or less gives an
    // empty list.
    for (int number = 0; number < count; ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

PreferenceTable::Items PreferenceTable::SaveKinds() {
    return NamesBelow(SaveFileType::COUNT);
}

PreferenceTable::Items PreferenceTable::Seasons() {
    return NamesBelow(CurrentSeason::COUNT);
}

PreferenceTable::Items PreferenceTable::Boosts() {
    return NamesBelow(BoostType::BOOST_COUNT);
}

PreferenceTable::Items PreferenceTable::Facilities() {
    return {kStoredFacilityNames.begin(), kStoredFacilityNames.end()};
}

PreferenceTable::Items PreferenceTable::Quests() {
    return {kStoredQuestIds.begin(), kStoredQuestIds.end()};
}

PreferenceTable::Items PreferenceTable::Achievements() {
    return {kStoredAchievementIds.begin(), kStoredAchievementIds.end()};
}

PreferenceTable::Items PreferenceTable::Dailies() {
    return {kStoredDailyAchievementIds.begin(), kStoredDailyAchievementIds.end()};
}

} // namespace plink
