/*
 * Asks the preference singleton afresh at each call; testing that it exists first keeps the short
 * circuit from using a missing instance.
 */
#include "presentation/sound/SoundSwitches.h"

#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink {

bool IsSoundSwitchedOn() {
    return !PlayerPreferenceInterface::HasInstance() || PlayerPreferenceInterface::Instance()->IsSfxOn();
}

bool IsMusicSwitchedOn() {
    return !PlayerPreferenceInterface::HasInstance() || PlayerPreferenceInterface::Instance()->IsMusicOn();
}

} // namespace plink
