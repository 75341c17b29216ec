#pragma once

namespace plink {

// The reasons for which a rewarded advertisement is shown.
enum class AdsType { OFFLINE_RUDAR, BOOST_RESET, EARN_GEMS, RARE_SPAWN, PRESTIGE };

} // namespace plink
