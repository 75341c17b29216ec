/*
 * Builds one row of the language menu and passes a press on it up to that menu, with Init to be
 * called between Build and the first press.
 */
#include "screens/settings/UI_Languages_Entity.h"

#include "engine/ui/kit/Kit.h"
#include "screens/settings/UI_Languages.h"
#include "screens/shared/ChoiceCard.h"

namespace plink {

using namespace kit;

void UI_Languages_Entity::Build(SceneObject& root) {
    auto& entry = root.Add<UI_Languages_Entity>();
    auto& card = ChoiceCard::Add(Spot::On(root, At::Top(kButtonHeight)), At::MiddleRight(72, 72).Inset(kWideGap));
    card.text = UI_TextmeshWithUnderlay::On(AddLabel({card, "Label", At::Fill().Inset(104, kGap)}, kHeading.OneLine()));
    card.OnClick({&entry, &UI_Languages_Entity::OnButtonClicked});
    entry.m_Button = card;
}

void UI_Languages_Entity::Init(UI_Languages& parent, LanguageEnum language, const std::string& displayText, int index) {
    m_Parent = parent;
    m_LanguageEnum = language;
    m_Index = index;
    m_Button->SetText(displayText);
}

void UI_Languages_Entity::UpdateChosen(bool isChosen) {
    // The card's look is the only record of the choice; the row keeps no flag of its own.
    m_Button->SetChosen(isChosen);
}

void UI_Languages_Entity::OnButtonClicked() {
    // Marks only this row, as it cannot reach its siblings, then reports its language and index.
    UpdateChosen(true);
    m_Parent->UpdateChosenLanguage(m_LanguageEnum, m_Index);
}

} // namespace plink
