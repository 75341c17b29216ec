#pragma once

#include "engine/scene/Templates.h"
#include "foundation/settings/Global_GameSettings.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink {

class TemplateDataManager;

// The economy's short ways to the rest of the game, for its .cpp files. It cannot work without the first three; it
// does without whatever only shows or sounds.
namespace economy {

inline UserAccountManager& Account() {
    return *UserAccountManager::Instance();
}
inline PlayerPreferenceInterface& Preferences() {
    return *PlayerPreferenceInterface::Instance();
}
inline Global_GameSettings& Settings() {
    return *Global_GameSettings::Instance();
}

inline bool IsPlayerReady() {
    return UserAccountManager::HasInstance() && Account().IsUserDataReady();
}
// Marks the kind for the device and for the cloud.
void SaveNow(SaveFileType kind);

int BuyMultiplier();
void ShowMessage(const std::string& text, bool playSound);
void SpawnEffect(ObjectTemplate TemplateDataManager::*effect, Vec3 position);

} // namespace economy
} // namespace plink
