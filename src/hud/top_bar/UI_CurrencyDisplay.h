#pragma once

#include "economy/shops/CurrentSeason.h"
#include "engine/render/Picture.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace plink {

class Image;
class UI_TextmeshWithUnderlay;

// The counters of Rudar, Gems and, while a season runs, its currency. The HUD manager feeds it.
class UI_CurrencyDisplay : public Component {
public:
    void SetVazi(const std::string& newVazi);
    void SetGems(const std::string& newGem);
    // Hides that counter outside a season.
    void SetSeasonalCurrency(const std::string& newSeasonalCurrency);

    // For a layout in which the counters give way to edit mode by themselves.
    void OnClickEditMode();
    void OnBackButtonPressed();
    void OnConfirmBuildingComplete() { OnBackButtonPressed(); }

    Handle<UI_TextmeshWithUnderlay> m_VaziCounter, m_GemCounter, m_SeasonalCurrencyCounter;
    Handle<SceneObject> m_GemCounterBacking, m_SeasonalCurrencyCounterBacking;
    Handle<Image> m_RudarIcon, m_GemsIcon, m_SeasonalCurrencyIcon;
    Picture m_StoredSeasonalSprite;
    CurrentSeason m_StoredSeason = CurrentSeason::DEFAULT;

private:
    void OnStart() override;

    void ShowCounters(bool show);
};

} // namespace plink
