/*
 * Puts ready-made texts on the currency counters and shows or hides them, with the seasonal
 * counter depending on a running season as well. Entering edit mode hides the counters; going back
 * shows them and resets the camera.
 */
#include "hud/top_bar/UI_CurrencyDisplay.h"

#include "engine/ui/Image.h"
#include "hud/Neighbours.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {

using namespace hud;

void UI_CurrencyDisplay::OnStart() {
    if (!IsSeasonRunning() || Settings().m_CurrentSeason == m_StoredSeason)
        return;
    m_StoredSeason = Settings().m_CurrentSeason;
    // A sprite that is already stored takes precedence over the one from the settings.
    if (!m_StoredSeasonalSprite)
        m_StoredSeasonalSprite = Settings().GetSeasonalSprite();
    m_SeasonalCurrencyIcon->SetPicture(m_StoredSeasonalSprite);
}

void UI_CurrencyDisplay::SetVazi(const std::string& newVazi) {
    m_VaziCounter->SetText(newVazi);
}

void UI_CurrencyDisplay::SetGems(const std::string& newGem) {
    m_GemCounter->SetText(newGem);
}

void UI_CurrencyDisplay::SetSeasonalCurrency(const std::string& newSeasonalCurrency) {
    if (IsSeasonRunning())
        m_SeasonalCurrencyCounter->SetText(newSeasonalCurrency);
    else
        Show(m_SeasonalCurrencyCounterBacking, false);
}

void UI_CurrencyDisplay::OnClickEditMode() {
    ShowCounters(false);
}

void UI_CurrencyDisplay::OnBackButtonPressed() {
    // While the camera follows a target, going back only lets go of it. The counters and the
    // camera reset wait for a press in another mode.
    if (CurrentCameraMode() == CameraMode::FOLLOW) {
        IslandCamera().UnfollowTarget();
        return;
    }
    ShowCounters(true);
    IslandCamera().ResetCamera();
    IslandCamera().ResetInput();
}

void UI_CurrencyDisplay::ShowCounters(bool show) {
    Show(m_VaziCounter, show);
    Show(m_GemCounter, show);
    Show(m_GemCounterBacking, show);
    // Leaving edit mode must not bring this counter back when no season runs.
    Show(m_SeasonalCurrencyCounterBacking, show && IsSeasonRunning());
}

} // namespace plink
