#pragma once

namespace plink::PlinkTable {

// The tables of the cloud database. The game itself uses UDID, USER and SOCIAL.
enum class TableEnum {
    UDID,
    USER,
    SOCIAL,
    LOGIN,
    BUILDINGS_CREATED,
    BUILDINGS_OWNED,
    TROOPS_CREATED,
    TROOPS_OWNED,
    FACILITIES,
    BOOST,
    CALENDAR,
    ACHIEVEMENTS,
    DAILY_ACHIEVEMENTS,
    QUESTS_ALL,
    QUESTS_ACTIVE,
    QUESTS_CHAIN,
    QUESTS_STORY,
    SEASONAL_CALENDAR,
    MAIL,
    MAIL_LOCALISATION,
    COUNT
};

} // namespace plink::PlinkTable
