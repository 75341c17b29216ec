#include "menus/prestige/UI_PrestigeInfo.h"

#include "hud/panels/UI_Panel.h"
#include "menus/prestige/UI_PlaceholderPrestige.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"
#include "presentation/prestige/PrestigeSequence_Controller.h"

namespace plink {

using namespace kit;
using namespace menus;

namespace {

// Both return the label for the number.
UI_TextmeshWithUnderlay& AddFigure(Widget& row, std::string name, std::string_view titleId) {
    Image& well = AddCard({row, std::move(name)}, Surface::Well);
    AddLabel({well, "Title", At::Top(52).Inset(kSmallGap)}, kCaption, Localised(titleId));
    return AddText({well, "Value", At::Bottom(64).Inset(kSmallGap)}, kHeading);
}

UI_TextmeshWithUnderlay& AddGain(Widget& body, std::string name, std::string_view icon, std::string_view titleId,
                                 std::string_view descriptionId, const std::string& amountTitle = {}) {
    Image& row = AddListRow({body, std::move(name), At::Top(208)}, Surface::Highlight);
    AddIcon({row, "Icon", At::Left(104)}, icon);
    Widget& texts = AddColumn({row, "Texts"}, 0.0f, Align::Center);
    AddLabel({texts, "Title", At::Top(52)}, kHeading.Sized(40.0f).Left(), Localised(titleId));
    AddLabel({texts, "Description", At::Top(kFit)}, kCaption.Left(), Localised(descriptionId));
    Widget& gain = AddColumn({row, "Gain", At::Right(200)}, 0.0f, Align::Center);
    auto& amount = AddText({gain, "Amount", At::Top(72)}, kTitle);
    AddLabel({gain, "Title", At::Top(kFit)}, kCaption, amountTitle);
    return amount;
}

} // namespace

void UI_PrestigeInfo::Build(SceneObject& root) {
    auto& info = root.Add<UI_PrestigeInfo>();
    const ObjectTemplate cutscene = Templates::Find(PrestigeSequence_Controller::kTemplatePath);
    info.m_PrestigePlaceholder = cutscene ? cutscene : ObjectTemplate{"Placeholder", UI_PlaceholderPrestige::Build};

    const auto panel = AddPanel<UI_Button>(root, kDialog, Localised("GENERAL_PRESTIGE"));
    panel.close.SetActive(false);
    Widget& body = panel.body;

    Widget& now = AddRow({body, "Now", At::Top(128)});
    info.m_CurrentLevelText = AddFigure(now, "Level", "POPUP_PRESTIGE_CURRHQLVL");
    info.m_CurrentBonusText = AddFigure(now, "Bonus", "POPUP_PRESTIGE_CURRKOINBOOST");

    AddLabel({body, "GainsTitle", At::Top(56)}, kHeading, Localised("POPUP_PRESTIGE_GET"));
    info.m_SparksAmountText = AddGain(body, "Sparks", kSparkIcon, "GENERAL_SPARKS", "POPUP_PRESTIGE_SPARKSDESC",
                                      Localised("MENU_PREFIX_OBTAINABLE", Localised("GENERAL_SPARKS")));
    info.m_BonusGainText = AddGain(body, "Rudar", kRudarIcon, "POPUP_PRESTIGE_KOINTITLE", "POPUP_PRESTIGE_KOINDESC");
    AddLabel({body, "Consequence", At::Top(kFit)}, kCaption.Colored(kBadInk), Localised("POPUP_PRESTIGE_CONSEQUENCE"));

    Widget& buttons = AddRow({body, "Buttons", At::Top(kButtonHeight)});
    AddButton<UI_Button>({buttons, "Cancel"}, ButtonColor::Red, Localised("POPUP_PRESTIGE_MAYBELATER"))
        .OnClick({UI_Panel::Instance(), &UI_Panel::OnCloseBtnClicked});
    AddButton<UI_Button>({buttons, "Confirm"}, ButtonColor::Green, Strings::ToUpper(Localised("GENERAL_PRESTIGE")))
        .OnClick({&info, &UI_PrestigeInfo::OnPrestrigeButtonPressed});
}

} // namespace plink
