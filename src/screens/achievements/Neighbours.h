#pragma once

#include "economy/Neighbours.h"
#include "economy/achievements/AchievementsDataManager.h"
#include "economy/story/StoryEventsManager.h"
#include "hud/Neighbours.h"

// The achievement screens' short ways to the rest of the game, for their .cpp files.
namespace plink::achievements {

using economy::Account;
using economy::IsPlayerReady;
using economy::Preferences;
using economy::Settings;
using hud::Localised;
using hud::PlayCue;
using hud::Show;

inline AchievementsDataManager& Achievements() {
    return *AchievementsDataManager::Instance();
}

inline StoryEventsManager& Story() {
    return *StoryEventsManager::Instance();
}

} // namespace plink::achievements
