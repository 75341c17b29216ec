/*
 * Reads a troop's people, number and stars out of its id, and compares two troops by those three
 * values. The shape of the id is checked before anything is written, so a refused id leaves the
 * fields alone.
 */
#include "world/troops/TroopMappingData.h"

#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"

namespace plink {

namespace {

constexpr int kMaxStars = 5;

} // namespace

void TroopMappingData::SetupFromName(std::string_view name) {
    const std::vector<std::string> parts = Strings::Split(name, "_");
    if (parts.size() != 4)
        return Logging::LogError("Troop Name is not properly formatted!");

    m_Race = ParseEnum<TroopRace>(parts[1]).value_or(TroopRace::Unset);
    // ALL parses as a valid name but is a filter and not a people, so it ends as TIKO just as an
    // unknown name does.
    if (m_Race == TroopRace::Unset || m_Race == TroopRace::ALL) {
        Logging::LogError("Unknown Race: " + parts[1] + " Setting it to TIKO as default");
        m_Race = TroopRace::TIKO;
    }
    m_Number = Strings::ParseInt(parts[2]).value_or(0);
    for (int stars = 1; stars <= kMaxStars; ++stars) {
        // The whole part must match: 3STAR gives 3, while 6STAR fits no turn of the loop and
        // leaves the rating as it was.
        if (parts[3] == std::to_string(stars) + "STAR")
            m_StarRating = stars;
    }
}

bool TroopMappingData::IsMatchingData(const TroopMappingData& otherData) const {
    return m_Race == otherData.m_Race && m_Number == otherData.m_Number && m_StarRating == otherData.m_StarRating;
}

void TroopMappingData::SetToDefaults() {
    m_Race = TroopRace::Unset;
    m_Number = m_StarRating = 0;
}

} // namespace plink
