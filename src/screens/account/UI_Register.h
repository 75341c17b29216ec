#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class InputField;
class UI_Button;
class UI_TextmeshWithUnderlay;

// The popup in which the player names the town. A new player is offered a name and must confirm one; a rename starts
// from the present name and can be dismissed. The name is stored exactly as it was typed.
class UI_Register : public Component {
public:
    static void Build(SceneObject& root);

    void Initialise(bool isNewPlayer);
    // Sets it up for the story step that asks for a name.
    void Tutorial() { Initialise(true); }

    void CheckNameValidity(const std::string& txt);
    void OnNameChange();
    void OnConfirmButtonClicked();
    void SetNameChanged();

private:
    // The text id of what is wrong with the name, or null.
    const char* FindFault(const std::string& name) const;

    Handle<InputField> nameInput;
    Handle<UI_TextmeshWithUnderlay> titleText, errorText;
    Handle<UI_Button> confirmButton, closeButton;
    bool m_IsNameValid = true;
    bool m_IsNewPlayer = false;
};

} // namespace plink
