#pragma once

namespace plink {

// The seasonal event that is running; DEFAULT when there is none. The names are part of preference keys, cloud file
// names, text ids and resource paths.
enum class CurrentSeason { DEFAULT, CHRISTMAS, CHINESENEWYEAR, SPRING, EASTER, CARNIVAL, SUMMER, COUNT };

} // namespace plink
