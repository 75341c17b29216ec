#include "menus/prestige/UI_PrestigeFacilities.h"

#include "economy/facilities/FacilityData.h"
#include "economy/income/PassiveVaziHelper.h"
#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "hud/widgets/AmountText.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"
#include "presentation/sound/SoundInterface.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

namespace plink {

using namespace menus;

namespace {

// A kind of ability that this game does not know promises nothing.
std::string BenefitText(const FacilityPrestigeData& ability) {
    switch (ability.m_BoostType) {
    case PrestigeAbilityBoostType::ADDITIVE:
        return "+" + std::to_string(ability.m_BoostValue);
    case PrestigeAbilityBoostType::MULTIPLICATIVE:
        return "X" + std::to_string(ability.m_BoostValue);
    }
    return {};
}

} // namespace

void UI_PrestigeFacilities::Build(SceneObject& root) {
    using namespace kit;
    auto& screen = root.Add<UI_PrestigeFacilities>();
    const auto panel = AddPanel<UI_Button>(root, At::Center(984, kFit));
    panel.close.OnClick({UI_Panel::Instance(), &UI_Panel::PopPanel});
    screen.m_AbilityNameText = UI_TextmeshWithUnderlay::On(panel.title);

    Image& purse = AddCard({panel.body, "Sparks", At::Center(280, 88)}, Surface::Pill);
    screen.m_SparksText =
        UI_TextmeshWithUnderlay::On(AddPriceTag({purse, "Held", At::Fill().Inset(kGap)}, kSparkIcon).amount);
    screen.m_AbilityDescriptionText = AddText({panel.body, "Description", At::Top(kFit)}, kBody);

    const MenuRow row = AddMenuRow({panel.body, "Facility", At::Top(kRowHeight)}, kSparkIcon);
    screen.m_FacilityIcon = row.icon;
    screen.m_FacilityNameText = row.name;
    screen.m_LevelText = row.level;
    screen.m_ProductionText = row.detail;
    screen.m_UpgradeButton = row.buy;
    screen.m_BenefitText = row.buy.m_GainText;
    row.buy.m_CaptionText->SetText(Localised("MENU_UPGRADE_BUTTON_LEVELUP"));
    row.buy.m_Button->OnClick({&screen, &UI_PrestigeFacilities::HandleUpgradeButtonClicked});
}

void UI_PrestigeFacilities::OnStart() {
    GlobalEvents::OnPrestigeCurrencyChanged.Add(this, &UI_PrestigeFacilities::EvaluateButtonState);
}

void UI_PrestigeFacilities::OnDestroy() {
    GlobalEvents::OnPrestigeCurrencyChanged.RemoveAll(this);
}

void UI_PrestigeFacilities::SetupFacilityData(const FacilityData& facData) {
    if (!facData.m_PrestigeData)
        return;
    m_FacilityData = &facData;
    const FacilityPrestigeData& ability = *facData.m_PrestigeData;
    m_AbilityNameText->SetText(Localised(ability.m_PrestigeAbilityNameLocalizationID));
    m_AbilityDescriptionText->SetText(Localised(ability.m_PrestigeAbilityLocalizationDescriptionID));
    m_BenefitText->SetText(BenefitText(ability));

    const int price = ability.GetPrestigeUpgradeCost();
    const bool forSale = price >= 0;
    m_UpgradeButton->m_CostText->SetText(forSale ? AmountText(price) : Localised("FILTER_BUTTON_CLEAR"));
    m_UpgradeButton->m_CurrencyIcon->Owner().SetActive(forSale);
    m_BenefitText->SetActive(forSale);

    m_FacilityIcon->SetPicture(facData.m_IconSprite);
    m_FacilityNameText->SetText(Localised(facData.m_FacilityName + "_NAME"));
    m_LevelText->SetText(Strings::Format("Lv {0}", Account().GetFacilityPrestigeLevel(ability.m_FacilityID)));
    const int facilityLevel = Preferences().GetFacilityLevel(facData.m_FacilityName);
    m_ProductionText->SetText(
        RateText(PassiveVaziHelper::GetPassiveVaziRate(facData, facilityLevel), "GENERAL_KOINPERSEC"));
    EvaluateButtonState();
}

void UI_PrestigeFacilities::EvaluateButtonState() {
    if (!m_FacilityData)
        return;
    const int sparks = Account().GetAvailablePrestigeCurrency();
    const int price = m_FacilityData->m_PrestigeData->GetPrestigeUpgradeCost();
    m_SparksText->SetText(sparks);
    m_UpgradeButton->SetOpen(price >= 0 && sparks >= price);
}

void UI_PrestigeFacilities::HandleUpgradeButtonClicked() {
    if (!m_FacilityData)
        return;
    const FacilityPrestigeData& ability = *m_FacilityData->m_PrestigeData;
    const int price = ability.GetPrestigeUpgradeCost();
    if (price < 0)
        return;
    if (Account().GetAvailablePrestigeCurrency() < price)
        return Refuse(Localised("POPUP_INSUFFICIENTSPARKS_DESC"));

    const int level = Account().GetFacilityPrestigeLevel(ability.m_FacilityID);
    Account().DecrementPrestigeCurrency(price);
    Account().SetFacilityPrestigeLevel(ability.m_FacilityID, level + 1);
    SetupFacilityData(*m_FacilityData);

    Instantiate(TemplateDataManager::Instance()->m_FXSparksUsed, &UI_UICanvasScript::Instance()->Owner());
    SoundInterface::Forward(&SoundMusicManager::PlayUISpawnFacility);
    GlobalEvents::SendPrestigeAbilityUpgraded();
    Halyard_AnalyticsInterface::FacilityPrestigeUpgraded(ability.m_FacilityID, level);
}

} // namespace plink
