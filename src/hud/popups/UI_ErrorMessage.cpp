/*
 * Shows one line of text in a pill, counts its display time down in OnFrame, then fades the whole
 * row and destroys it. Build must run before Init, which writes through the handle stored there.
 */
#include "hud/popups/UI_ErrorMessage.h"

#include "engine/core/Time.h"
#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {

using namespace kit;

namespace {

constexpr float kFaintestOpacity = 0.05f;
constexpr Insets kPadding{40.0f, 12.0f};

} // namespace

void UI_ErrorMessage::Build(SceneObject& root) {
    Widget& row = AddRow(Spot::On(root, At::Top(kFit)));
    Image& pill = AddCard({row, "Pill", At::Center(kFit, kFit)}, Surface::Pill);
    pill.SetLayout(Layout::Row(0).Padded(kPadding));
    AddPopIn(pill.Owner());
    auto& message = root.Add<UI_ErrorMessage>();
    message.m_Pill = pill;
    message.m_Text =
        UI_TextmeshWithUnderlay::On(AddLabel({pill, "Text", At::Center(kFit, kFit)}, kOverIsland.Sized(36)));
}

void UI_ErrorMessage::Init(const std::string& newMessageText) {
    m_Text->SetText(newMessageText);
}

void UI_ErrorMessage::OnFrame() {
    if (m_DisplayTimeRemaining <= 0.0f) {
        Widget& widget = *Owner().GetWidget();
        if (widget.Opacity() <= kFaintestOpacity)
            Owner().Destroy();
        // The loss grows with time: in frames of 0.1 seconds the opacity goes 0.9, 0.72, 0.504.
        // Multiplying alone could linger near zero, so kFaintestOpacity ends it.
        lerpAmount += Time::Delta();
        widget.SetOpacity(widget.Opacity() * (1.0f - Clamp01(lerpAmount)));
    }
    m_DisplayTimeRemaining -= Time::Delta();
}

} // namespace plink
