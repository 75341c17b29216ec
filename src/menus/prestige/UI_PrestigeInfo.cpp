#include "menus/prestige/UI_PrestigeInfo.h"

#include "foundation/GlobalEvents.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "menus/shared/Purchases.h"
#include "presentation/prestige/PrestigeSequence_Controller.h"

namespace plink {

using namespace menus;

namespace {

int BonusPercent(int lifetimeSparks) {
    const int sparksPerPercent = Settings().m_PrestigeCurrencyVaziBoost;
    return sparksPerPercent > 0 ? lifetimeSparks / sparksPerPercent : 0;
}

} // namespace

void UI_PrestigeInfo::OnStart() {
    const int earned = Account().CalculatePrestigeCurrencyEarned();
    const int lifetime = Account().GetLifetimePrestigeCurrency();
    m_SparksAmountText->SetText(earned);
    m_BonusGainText->SetText(Strings::Format(" + {0}%", BonusPercent(lifetime + earned) - BonusPercent(lifetime)));
    m_CurrentLevelText->SetText(Account().GetHQLevel());
    m_CurrentBonusText->SetText(Strings::Format(" {0}%", BonusPercent(lifetime)));
}

void UI_PrestigeInfo::OnPrestrigeButtonPressed() {
    if (std::exchange(m_PrestigedButtonPressed, true))
        return;
    CloseBottomMenu();
    if (auto* sequence = Instantiate(m_PrestigePlaceholder)->Get<PrestigeSequence_Controller>())
        sequence->Initialize(Preferences().GetNumberOfPrestigeDone() == 0);
    UI_Panel::Instance()->OnCloseBtnClicked();
    GlobalEvents::SendPrestigeEvent();
    GlobalEvents::SendPrestigeCutsceneStart();
}

} // namespace plink
