#pragma once

namespace plink {

// The kind of a reward in achievements, quests, calendars, mails and the shop catalogues.
enum class RewardTypeEnum { NONE, RUDAR, GEMS, TROOPS, BUILDINGS, SEASONALS };

} // namespace plink
