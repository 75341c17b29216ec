#pragma once

#include "engine/scene/Component.h"
#include "menus/filter/ListFilter.h"

namespace plink {

class UI_Button;
class UI_FilterPanel;

// One button of the filter panel. It stands for one value of one group, and is lit while the filter has that value.
class UI_FilterButtons : public Component {
public:
    UI_FilterButtons(UI_FilterPanel& panel, UI_Button& button, ListFilter::Value value);

private:
    void OnCreate() override;

    void OnButtonClicked();
    void RestoreButtonStates(const ListFilter& filter);

    Handle<UI_FilterPanel> m_FilterPanel;
    Handle<UI_Button> m_Button;
    ListFilter::Value m_Value;
};

} // namespace plink
