#pragma once

#include "hud/Neighbours.h"

#include <string>

// What the settings, account and notice screens do alike, for their .cpp files.
namespace plink::screens {

using hud::Account;
using hud::Localised;
using hud::PlayCue;
using hud::Settings;
using hud::Show;

// Closes the panel that the component is the root of, with the back sound, wherever it lies in the stack.
void Close(const Component& panel);
// Opens a message box with an OK button. False when there is no panel stack to put it on.
bool ShowNotice(std::string_view titleId, std::string_view messageId);
// In the player's language where the deployment has it. Empty when it has none.
const std::string& PrivacyPolicyAddress();

} // namespace plink::screens
