/*
 * Builds the purchase button as a column of three lines on a gold button, and recolours all its
 * parts in one place. Add puts the component on the button's own object and keeps handles to the
 * parts, which SetOpen then tints.
 */
#include "menus/shared/BuyButton.h"

#include "foundation/settings/Global_GameSettings.h"
#include "hud/widgets/AddText.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

BuyButton& BuyButton::Add(const Spot& spot, std::string_view currencyIcon) {
    constexpr TextStyle kLine = Inked(28.0f, kInk, FontWeight::ExtraBold);

    auto& button = AddBlankButton<UI_Button>(spot, ButtonColor::Gold);
    auto& buy = button.Owner().Add<BuyButton>();
    Widget& lines = AddColumn({FaceOf(button), "Lines"}, 0.0f, Align::Center);
    buy.m_Button = button;
    buy.m_CaptionText = AddText({lines, "Caption", At::Top(kFit)}, kLine.Sized(kSmallestText));
    const PriceTag price = AddPriceTag({lines, "Price", At::Top(52)}, currencyIcon, {}, kOverIsland.Sized(38.0f));
    buy.m_CurrencyIcon = price.icon;
    // The price tag makes its own text, so the component is fetched from it to give the price the
    // same type of handle as the other lines.
    buy.m_CostText = UI_TextmeshWithUnderlay::On(price.amount);
    buy.m_GainText = AddText({lines, "Gain", At::Top(36)}, kLine);
    buy.m_GainText->SetActive(false);
    return buy;
}

// Changes colours and nothing else. The caption and gain colours are read here, so a new value in
// m_CaptionColor or m_GainColor shows only after the next call.
void BuyButton::SetOpen(bool isOpen) {
    const Global_GameSettings& settings = *Global_GameSettings::Instance();
    const Color darkened = settings.m_DarkenedButtonColor;
    const Color darkenedText = settings.m_DarkenedButtonFontColor;
    m_Button->Backing()->SetColor(isOpen ? settings.m_OriginalButtonColor : darkened);
    m_CurrencyIcon->SetColor(isOpen ? kWhite : darkened);
    m_CaptionText->SetTextColours(isOpen ? m_CaptionColor : darkenedText);
    m_CostText->SetTextColours(isOpen ? kWhite : darkenedText);
    m_GainText->SetTextColours(isOpen ? m_GainColor : darkenedText);
}

} // namespace plink
