/*
 * Keeps the two earning rates on screen up to date, each with its own event and text. OnStart also
 * fills both once, so that they do not wait for the first change.
 */
#include "hud/top_bar/UI_FinalVaziGeneratedDisplay.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"

namespace plink {

void UI_FinalVaziGeneratedDisplay::OnStart() {
    GlobalEvents::OnAKGChanged.Add(this, &UI_FinalVaziGeneratedDisplay::UpdateAKGText);
    GlobalEvents::OnPKGChanged.Add(this, &UI_FinalVaziGeneratedDisplay::UpdatePKGText);
    UpdateAKGText();
    UpdatePKGText();
}

void UI_FinalVaziGeneratedDisplay::OnDestroy() {
    // The events are global and can outlive this component, so its handlers have to come off with
    // it.
    GlobalEvents::OnAKGChanged.RemoveAll(this);
    GlobalEvents::OnPKGChanged.RemoveAll(this);
}

void UI_FinalVaziGeneratedDisplay::UpdateAKGText() {
    // Without a manager the text stays as it is.
    if (RudarGenerationManager::HasInstance())
        m_AKGText->SetText(RudarGenerationManager::Instance()->GetFinalActiveRate().GetBigNumberFormat());
}

void UI_FinalVaziGeneratedDisplay::UpdatePKGText() {
    if (RudarGenerationManager::HasInstance())
        m_PKGText->SetText(RudarGenerationManager::Instance()->GetFinalPassiveRate().GetBigNumberFormat());
}

} // namespace plink
