#pragma once

#include "engine/scene/Component.h"
#include "presentation/dialogue/DialogueKey.h"

namespace plink {

class Image;
class Text;
class UI_Button;

// The box that plays one dialogue: each line comes in letter by letter, under its speaker's name and between the
// portraits. A tap anywhere completes the line, or goes on to the next. After the last one the box destroys itself and
// raises OnDialogueComplete with the type that its opener gave. Open one with OpenDialogue.
class UI_DialogueScript : public Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI_Dialogue";
    static void Build(SceneObject& root);
    // From the moment that a box is made until the last one is gone.
    static bool IsAnyOpen();

    // Without showNextLine the box is empty until the first tap. A dialogue that cannot be loaded completes at once.
    void ShowDialogue(const std::string& dialogueKey, bool showNextLine, int dialogueType);
    void ShowDialogue(DialogueKey dialogueKey, bool showNextLine, int dialogueType);
    void ShowBackground(bool value);
    void ShowSkipDialogueButton();

    void NextLine();
    // Shows the rest of the line that is coming in.
    void SkipLine();
    // Completes the dialogue now.
    void SkipDialogue();

    const std::string& Key() const { return m_Dialogue.m_Name; }

private:
    // What one side of the box shows of a character.
    struct Speaker {
        Handle<Image> portrait;
        Handle<SceneObject> namePlate;
        Handle<Text> name;

        void Show(DialogueCharacter character, bool speaks, const std::string& nameId) const;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    void HandleTap();
    void ShowSpeakers(const DialogueKey::Line& line);
    void SetRevealing(bool revealing);

    Speaker m_Left;
    Speaker m_Right;
    Handle<SceneObject> m_DarkBackground;
    Handle<Text> m_DialogueText;
    Handle<SceneObject> m_NextMark;
    Handle<UI_Button> m_SkipDialogueButton;
    float m_LetterDelay = 0.1f;

    DialogueKey m_Dialogue;
    int m_DialogueIndex = -1;
    int m_DialogueType = 0;
    int m_LetterCounter = 0;
    float m_TimeElapsed = 0.0f;
    bool m_RevealText = false;
};

} // namespace plink
