#pragma once

#include <string>

namespace plink {

class UI_DialogueScript;

// Plays a dialogue on the HUD's popup canvas, over a darkened background. Its type comes back in OnDialogueComplete.
// Null without a HUD.
UI_DialogueScript* OpenDialogue(const std::string& dialogueKey, int dialogueType);
// The same for a dialogue that the game starts by itself: it waits until the player is back on the island.
void OpenDialogueWhenFree(const std::string& dialogueKey, int dialogueType);

} // namespace plink
