/*
 * Fills two columns with a button per country and turns a click into text. Enabling the menu
 * creates the buttons, a click writes the name into the selection field, and confirming copies
 * that field into the location field; disabling clears the selection. The button list is shared by
 * these steps and by the check in each frame, which uses its entries untested, so destroyed
 * buttons must not stay in it.
 */
#include "screens/account/UI_CountryMenu.h"

#include "engine/core/Screen.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "screens/account/CountryData.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;

void UI_CountryMenu::Build(SceneObject& root) {
    auto& menu = root.Add<UI_CountryMenu>();
    const auto panel = AddPanel(root, kDialog, screens::Localised("COUNTRY_MENU_TITLE"));
    panel.close.OnClicked.Add(&root, &SceneObject::Destroy);
    menu.m_LocationInputField = AddInputField({panel.body, "Location", At::Top(kTouchSize)});

    const Widget& list = AddGroup({panel.body, "List", At::Top(700)});
    Widget& countries = AddGroup({list, "Countries", At::Top(0).Pivoted(0.5f, 0.5f)});
    menu.m_CountryButtonsParent = countries;
    menu.m_CountryButtonsParentLeft = AddGroup({countries, "Left", At::Between({0, 0}, {0.5f, 1})}).Owner();
    menu.m_CountryButtonsParentRight = AddGroup({countries, "Right", At::Between({0.5f, 0}, {1, 1})}).Owner();
    // PopulateCountry uses this template and both column handles, so they must be set before it
    // runs.
    menu.m_CountryButtonTemplate = {
        "Country", [](SceneObject& button) {
            AddButton<UI_Button>(Spot::On(button, At::Middle(kTouchSize).Inset(kSmallGap, 0)), ButtonColor::Blue);
        }};

    Widget& row = AddRow({panel.body, "Choice", At::Top(kButtonHeight)});
    menu.m_SelectLocationInputField = AddInputField({row, "Selection", At::Middle(kTouchSize)});
    AddButton<UI_Button>({row, "Confirm"}, ButtonColor::Green, screens::Localised("BUILD_PLACEMENT_BUTTON_CONFIRM"))
        .OnClick({&menu, &UI_CountryMenu::ConfirmCountry});
}

void UI_CountryMenu::PopulateCountry() {
    constexpr int kCount = int(CountryData::COUNT);
    // The offset is negative, so the height comes out positive from three countries on: for ten it
    // is -100 + 500 = 400.
    const float height = m_ButtonPlacementOffsetY - m_ButtonPlacementOffsetY * float(kCount) / 2.0f;
    m_CountryButtonsParent->SetHeight(height);
    m_CountryButtonsParent->SetAnchoredY(-height / 2.0f);

    for (int index = 0; index < kCount; ++index) {
        const std::string name = NameOf(CountryData(index));
        SceneObject& object = *Instantiate(m_CountryButtonTemplate, GetParentTransformForButtonIndexCountry(index));
        object.SetName(name);
        // Two neighbours share a row: indices 4 and 5 both give row 2, the even one on the left
        // and the odd one on the right.
        const int row = index / 2;
        object.GetWidget()->SetAnchoredY(height / 2.0f + m_ButtonPlacementOffsetY * (float(row) + 0.5f));
        auto& button = *object.Get<UI_Button>();
        button.SetText(name);
        button.OnClick({this, [this, name] { CountryButtonClicked(name); }});
        m_CountryButton.emplace_back(object);
    }
}

SceneObject* UI_CountryMenu::GetParentTransformForButtonIndexCountry(int index) const {
    return (index % 2 == 0 ? m_CountryButtonsParentLeft : m_CountryButtonsParentRight).Get();
}

void UI_CountryMenu::OnFrame() {
    for (const Handle<SceneObject>& button : m_CountryButton) {
        const float y = button->Position().y;
        // A button out of range is switched off but stays in the list, so it comes back when it is
        // scrolled into view. On a screen 1920 high it shows for y from -100 to 1820.
        button->SetActive(y >= m_ButtonYActiveMinimumOffset && y <= Screen::Size().y + m_ButtonYActiveMaximumOffset);
    }
}

void UI_CountryMenu::CountryButtonClicked(const std::string& countryButtonString) {
    Logging::Log("Country Button clicked = " + countryButtonString);
    m_SelectLocationInputField->SetText(countryButtonString);
}

void UI_CountryMenu::ConfirmCountry() {
    DestroyButtons();
    m_LocationInputField->SetText(m_SelectLocationInputField->GetText());
}

void UI_CountryMenu::ClearCountry() {
    DestroyButtons();
    if (m_SelectLocationInputField)
        m_SelectLocationInputField->SetText({});
}

void UI_CountryMenu::DestroyButtons() {
    // The list is emptied before the loop, so a second call, such as closing the menu after
    // confirming, finds nothing to destroy.
    for (const Handle<SceneObject>& button : std::exchange(m_CountryButton, {}))
        if (button)
            button->Destroy();
}

} // namespace plink
