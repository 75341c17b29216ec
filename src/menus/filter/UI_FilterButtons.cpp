/*
 * Passes a click to the filter panel and shows whether the filter has the button's value. The
 * click does not light the button itself; the panel's change event does, so a button also goes
 * dark when another value replaces its own.
 */
#include "menus/filter/UI_FilterButtons.h"

#include "hud/widgets/UI_Button.h"
#include "menus/filter/UI_FilterPanel.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

UI_FilterButtons::UI_FilterButtons(UI_FilterPanel& panel, UI_Button& button, ListFilter::Value value)
    : m_FilterPanel(panel), m_Button(button), m_Value(value) {}

void UI_FilterButtons::OnCreate() {
    m_Button->OnClick({this, &UI_FilterButtons::OnButtonClicked});
    m_FilterPanel->OnFilterChanged.Add(this, &UI_FilterButtons::RestoreButtonStates);
}

void UI_FilterButtons::OnButtonClicked() {
    SoundInterface::Forward(&SoundMusicManager::PlayUISelect);
    m_FilterPanel->ToggleFilter(m_Value);
}

void UI_FilterButtons::RestoreButtonStates(const ListFilter& filter) {
    m_Button->ToggleBackingSprite(filter.Has(m_Value));
}

} // namespace plink
