#pragma once

namespace plink {

// Where the present raid window stands.
enum class RareEventState {
    RARE_EVENT_WAITINGTOSTART,
    RARE_EVENT_WAITINGFORBANNER,
    RARE_EVENT_STARTED,
    // The last ship is down and its wreck is still falling.
    RARE_EVENT_COLLECTREWARD,
    RARE_EVENT_ENDED
};

// Only ships ever raid.
enum class RareEventType { RARE_SHIP, RARE_DROP_POD, RARE_PILLAGE };

} // namespace plink
