/*
 * Instantiates the dialogue box under the HUD's popup canvas and starts its script, either at once
 * or, for dialogues that must wait, through the popup queue, which is handed the key and type for
 * a later call that ends in the same function.
 */
#include "presentation/dialogue/OpenDialogue.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/PopupQueue.h"
#include "presentation/dialogue/UI_DialogueScript.h"

namespace plink {

UI_DialogueScript* OpenDialogue(const std::string& dialogueKey, int dialogueType) {
    if (!PlayerUIManager::HasInstance())
        return nullptr;
    SceneObject* box =
        Instantiate(Templates::Find(UI_DialogueScript::kTemplate), PlayerUIManager::Instance()->m_PopupCanvas.Get());
    UI_DialogueScript* dialogue = box ? box->Get<UI_DialogueScript>() : nullptr;
    if (dialogue) {
        dialogue->ShowDialogue(dialogueKey, true, dialogueType);
        dialogue->ShowBackground(true);
    }
    return dialogue;
}

namespace {

// Drops the returned box, so that the queue is handed a function without a result.
void OpenWaitingDialogue(const std::string& dialogueKey, int dialogueType) {
    OpenDialogue(dialogueKey, dialogueType);
}

} // namespace

void OpenDialogueWhenFree(const std::string& dialogueKey, int dialogueType) {
    PopupQueue::Show("dialogue " + dialogueKey, &OpenWaitingDialogue, dialogueKey, dialogueType);
}

} // namespace plink
