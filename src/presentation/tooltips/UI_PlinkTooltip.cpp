/*
 * Fills the box and decides when it closes. SetTooltipData picks one of the two layouts; OnFrame
 * asks for closing by event rather than hiding the box itself, so that TooltipManager also clears
 * its open flag.
 */
#include "presentation/tooltips/UI_PlinkTooltip.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"

#include <algorithm>

namespace plink {

void UI_PlinkTooltip::SetTooltipData(const std::string& localizationText, const Picture& refSprite) {
    // The touch that opened the box may still count as new in this frame, and would close it at
    // once.
    m_FilledInFrame = Time::FrameCount();
    const bool isGuide = localizationText.find("FILTER") != std::string::npos;
    m_FilterTooltip->SetActive(isGuide);
    m_NonFilterTooltip->SetActive(!isGuide);
    // Done before the early return, since the title belongs to both layouts.
    for (const auto& [text, textId] : m_FixedTexts)
        text->SetText(Global_Localisation::GetText(textId));
    if (isGuide)
        return;
    m_TooltipText->SetText(Global_Localisation::GetText(localizationText));
    m_ImageRef->SetOverridePicture(refSprite);
}

void UI_PlinkTooltip::OnFrame() {
    const auto isNew = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    if (Time::FrameCount() != m_FilledInFrame && std::ranges::any_of(Input::Touches(), isNew))
        GlobalEvents::SendHideTooltip();
}

} // namespace plink
