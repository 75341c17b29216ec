/*
 * Builds the touch-blocking overlay with its backdrop, pulsing coin and text, and ties it to the
 * camera lock. Build stores the handles that OnStart and HideBackground use later, and Hide ends
 * both the overlay and the lock.
 */
#include "hud/panels/UI_Loading.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {

using namespace kit;

void UI_Loading::Build(SceneObject& root) {
    auto& overlay = root.Add<UI_Loading>();
    AddGroup(Spot::On(root)).SetTakesTouches(true);
    overlay.loadingSprite = AddBackdrop({root, "Background"});
    AddPulse(AddIcon({root, "Coin", At::Center(160, 160).Moved(0, 72)}, kRudarIcon).Owner());
    overlay.textLoading = UI_TextmeshWithUnderlay::On(AddLabel({root, "Text", At::Middle(96).Moved(0, -72)}, kTitle));
}

void UI_Loading::OnStart() {
    textLoading->SetText(Global_Localisation::GetText("LOADING_SCREEN_TEXT"));
}

void UI_Loading::Init() {
    GlobalEvents::SendLockCameraInputEvent();
}

void UI_Loading::HideBackground() {
    loadingSprite->Owner().SetActive(false);
}

void UI_Loading::Hide() {
    // Takes the overlay off the screen at once, since a destroyed object lasts until the end of
    // the frame.
    Owner().SetActive(false);
    GlobalEvents::SendReleaseCameraInputEvent();
    Owner().Destroy();
}

} // namespace plink
