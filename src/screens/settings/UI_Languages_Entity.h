/*
 * Declares a pressable row that remembers one language and its place in the list.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/text/LanguageEnum.h"

#include <string>

namespace plink {

class ChoiceCard;
class UI_Languages;

// One language of the language menu.
class UI_Languages_Entity : public Component {
public:
    static void Build(SceneObject& root);

    void Init(UI_Languages& parent, LanguageEnum language, const std::string& displayText, int index);
    void UpdateChosen(bool isChosen);
    void OnButtonClicked();

private:
    Handle<ChoiceCard> m_Button;
    // Set by Init and used on a press without a null check, so Init has to come first.
    Handle<UI_Languages> m_Parent;
    LanguageEnum m_LanguageEnum = LanguageEnum::EN;
    int m_Index = 0;
};

} // namespace plink
