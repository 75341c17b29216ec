#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

// The box that plays one dialogue. It destroys itself after the last line and raises OnDialogueComplete.
class UI_DialogueScript : public Component {
public:
    void ShowDialogue(const std::string& dialogueKey, bool showNextLine, int dialogueType);
    void ShowBackground(bool value);
};

} // namespace plink
