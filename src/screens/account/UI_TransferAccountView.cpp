/*
 * Lays out the transfer popup and writes its texts. Build creates the widgets and stores their
 * handles; Init later calls ShowScenario and ShowComparison, which write into these handles, so
 * Build has to come first. The table sets the cloud's figures beside those of the account on the
 * device, one line for each figure.
 */
#include "screens/account/UI_TransferAccount.h"

#include "hud/panels/PanelBackKey.h"
#include "screens/account/AccountSummary.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;
using namespace screens;

namespace {

constexpr float kLineHeight = 56.0f;
// Headings and values share this width, which keeps the two columns under their titles.
constexpr float kValueWidth = 280.0f;

struct ScenarioTexts {
    const char* description;
    const char* warning;
};
// In the order of ScenarioEnum.
constexpr ScenarioTexts kScenarioTexts[] = {
    {"POPUP_TRANSFERACC_DIFFUID_DIFFUDID_DESC", "POPUP_TRANSFERACC_DIFFUID_DIFFUDID_WARNING"},
    {"POPUP_TRANSFERACC_DIFFUID_SAMEUDID_DESC", "POPUP_TRANSFERACC_DIFFUID_SAMEUDID_WARNING"},
    {"POPUP_TRANSFERACC_SAMEUID_DIFFUDID_DESC", "POPUP_TRANSFERACC_SAMEUID_DIFFUDID_WARNING"},
};

} // namespace

void UI_TransferAccount::Build(SceneObject& root) {
    auto& popup = root.Add<UI_TransferAccount>();
    const auto panel = AddDialog(popup, "POPUP_TRANSFERACC_TITLE", At::Center(984, kFit));
    // The way out is the No button, which the back key presses too, so leaving by the key also
    // cancels the login.
    panel.close.SetActive(false);
    popup.m_DescriptionText =
        UI_TextmeshWithUnderlay::On(AddLabel({panel.body, "Description", At::Top(kFit)}, kBody.Sized(34)));
    popup.BuildComparison(panel.body);
    popup.m_WarningText = UI_TextmeshWithUnderlay::On(AddWarning(panel.body));

    Widget& buttons = AddRow({panel.body, "Buttons", At::Top(kButtonHeight)}, kWideGap);
    popup.m_NoButton =
        AddButton<UI_Button>({buttons, "No"}, ButtonColor::Red, Localised("POPUP_CONFIRMPURCHASE_BUTTON_NO"));
    popup.m_NoButton->OnClick({&popup, &UI_TransferAccount::OnNoButtonClicked});
    PanelBackKey::Of(root).Presses(*popup.m_NoButton);
    popup.m_YesButton =
        AddButton<UI_Button>({buttons, "Yes"}, ButtonColor::Green, Localised("POPUP_CONFIRMPURCHASE_BUTTON_YES"));
    popup.m_YesButton->OnClick({&popup, &UI_TransferAccount::OnYesButtonClicked});
}

void UI_TransferAccount::BuildComparison(Widget& body) {
    Image& table = AddCard({body, "Comparison", At::Top(kFit)});
    table.SetLayout(Layout::Column(0).Padded(kWideGap));
    // The headings have no icon or name to fill the left side, so they are pushed to the end of
    // the row, above the values.
    Widget& headings = AddRow({table, "Headings", At::Top(72)}, kGap, Align::End);
    AddLabel({headings, "Cloud", At::Left(kValueWidth)}, kHeading.Sized(32).OneLine().Colored(kGoodInk),
             AccountTitle(false));
    AddLabel({headings, "Current", At::Left(kValueWidth)}, kHeading.Sized(32).OneLine().Colored(kSoftInk),
             AccountTitle(true));
    AddDivider({table, "Divider", At::Top(kGap)});

    // Builds one line of the table and returns handles to its two value labels, which get their
    // text in ShowComparison. The order of the calls below is the order of the lines.
    const auto addLine = [&](const char* name, std::string_view icon, const char* textId) {
        Widget& line = AddRow({table, name, At::Top(kLineHeight)});
        AddIcon({line, "Icon", At::Left(48)}, icon);
        AddLabel({line, "Name"}, kBody.Sized(32).Left().OneLine(), Localised(textId));
        const auto addValue = [&](const char* column, Color ink) {
            return &UI_TextmeshWithUnderlay::On(
                AddLabel({line, column, At::Left(kValueWidth)}, kBody.Colored(ink).OneLine()));
        };
        // Braces evaluate from left to right, so the cloud's label is added first and lands under
        // the cloud's heading.
        return Comparison{addValue("Cloud", kGoodInk), addValue("Current", kSoftInk)};
    };
    m_HQLevel = addLine("HQLevel", HudPicture("TabHQ"), "MENU_BIGHQ_NAME");
    m_Rudar = addLine("Rudar", kRudarIcon, "RUDAR_NAME");
    m_Gems = addLine("Gems", kGemIcon, "GEMS_NAME");
    m_BuildingsOwned = addLine("Buildings", HudPicture("TabBuildings"), "MENU_INVENTORY_TAB_BUILDINGS");
    m_TroopsOwned = addLine("Troops", HudPicture("TabTroops"), "MENU_INVENTORY_TAB_TROOPS");
}

void UI_TransferAccount::ShowScenario() {
    // The scenario is the index: DIFF_USERID_AND_SAME_UDID is 1 and takes the second pair. A new
    // scenario needs its pair at the same position, or this would read the wrong texts or go past
    // the table.
    const ScenarioTexts& texts = kScenarioTexts[std::size_t(m_Scenario)];
    m_DescriptionText->SetText(Localised(texts.description));
    m_WarningText->SetText(Localised(texts.warning));
}

void UI_TransferAccount::ShowComparison() {
    const auto show = [](const Comparison& line, const auto& cloud, const auto& current) {
        line.cloud->SetText(cloud);
        line.current->SetText(current);
    };
    const UserData& player = Account().m_UserData;
    show(m_HQLevel, m_CloudData.m_Level, player.m_Level);
    show(m_Rudar, m_CloudData.m_Rudar.GetBigNumberFormat(), player.m_Rudar.GetBigNumberFormat());
    show(m_Gems, m_CloudData.m_Gems, player.m_Gems);
    // For the cloud these are totals stored in the user data; for the device the live account is
    // asked through its methods.
    show(m_BuildingsOwned, m_CloudData.m_TotalBuildingBought, player.GetNumberOfBuildingsOwned());
    show(m_TroopsOwned, m_CloudData.m_TotalTroopBought, player.GetNumberOfTroopsOwned());
}

} // namespace plink
