/*
 * Shows a pulsing status line whose text is replaced by global events. It listens only while
 * enabled, and both events end in UpdateGenericLoadingText, so the latest message wins.
 */
#include "hud/loading/UI_LoadingText.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"

namespace plink {

void UI_LoadingText::OnEnable() {
    Logging::Log("[UI_LoadingText] Enabled");
    GlobalEvents::OnRecoveryProcessEvent.Add(this, &UI_LoadingText::UpdateLoadingText);
    GlobalEvents::OnChangeLoadingTextEvent.Add(this, &UI_LoadingText::UpdateGenericLoadingText);
}

void UI_LoadingText::OnDisable() {
    Logging::Log("[UI_LoadingText] Disabled");
    GlobalEvents::OnRecoveryProcessEvent.RemoveAll(this);
    GlobalEvents::OnChangeLoadingTextEvent.RemoveAll(this);
}

void UI_LoadingText::OnStart() {
    m_StartTime = Time::SinceStart();
    UpdateGenericLoadingText(Global_Localisation::GetText("LOADING_SCREEN_TEXT") + "...");
}

void UI_LoadingText::OnFrame() {
    // The negative half of the sine is clamped to zero, so the text is invisible for half of each
    // cycle. At a rate of 2 a cycle lasts about 3.14 seconds, with the text fading in and out
    // during the first 1.57.
    m_LoadingTextComponent->SetAlpha(Clamp01(std::sin(float(Time::SinceStart() - m_StartTime) * m_FlickerRate)));
}

void UI_LoadingText::UpdateLoadingText(int num, int total) {
    UpdateGenericLoadingText(Strings::Format("Recovery in progress ... {0} / {1}", num, total));
}

void UI_LoadingText::UpdateGenericLoadingText(const std::string& status) {
    m_LoadingTextComponent->SetText(status);
}

} // namespace plink
