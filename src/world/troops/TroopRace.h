#pragma once

namespace plink {

// The three peoples of the world and their special variants. ALL is for the menus' filters.
enum class TroopRace { Unset, TIKO, VARN, KOGG, SPECTIKO, SPECVARN, SPECKOGG, ALL };

} // namespace plink
