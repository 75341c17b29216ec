/*
 * Builds the widgets of picture mode under the HUD and hands them to the overlay component, which
 * shows and hides them later. The logo and the shutter button lie directly on the canvas, while
 * the preview is a tree of its own.
 */
#include "services/screenshots/UI_ScreenshotCanvas.h"

#include "engine/ui/kit/Kit.h"
#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

void UI_ScreenshotCanvas::AddTo(SceneObject& sceneRoot) {
    PlayerUIManager& hud = FindHud(sceneRoot);
    Canvas& canvas = Spot(hud, "ScreenshotCanvas").Add<Canvas>();
    auto& overlay = canvas.Owner().Add<UI_ScreenshotCanvas>();
    overlay.m_ShareTarget = "social-network";
    canvas.Owner().SetActive(false);
    hud.m_Screenshot = overlay;

    // The pivot is the logo's middle, so 160 to the left leaves 160 - 272 / 2 = 24 units to the
    // screen's edge.
    const Placement corner = At::BottomRight(272, 168).Pivoted(0.5f, 0.5f).Moved(-160, 136);
    overlay.m_Logo = AddIcon({canvas, "Logo", corner}, "UI/UIAssets/Logo");
    const Placement foot = At::BottomCenter(176, 176).Pivoted(0.5f, 0.5f).Moved(0, 136);
    overlay.m_ScreenshotButton =
        AddRoundButton<UI_Button>({canvas, "TakePicture", foot}, ButtonColor::Gold, "UI/UIAssets/HUD/PictureMode");

    Image& backdrop = AddBackdrop({canvas, "Preview"});
    // Hiding the backdrop's object hides the print and both buttons with it.
    overlay.m_ShareMode = backdrop.Owner();
    Widget& column = AddColumn({backdrop, "Column"}, 2 * kScreenMargin, Align::Center);

    // A print with a white border.
    Image& print = AddCard({column, "Print", At::Center(kFit, kFit)}, Surface::Plain);
    print.SetLayout(Layout::Column(0).Padded(kWideGap));
    AddPopIn(print.Owner());
    // Has no size until CreateRawImage sets one from the picture, and the card fits itself around
    // that.
    overlay.m_RawImage = Spot(print, "Picture", At::Center(0, 0)).Add<Image>();

    Widget& buttons = AddRow({column, "Buttons", At::Center(800, kButtonHeight)}, kScreenMargin);
    overlay.m_CancelShareButton = AddButton<UI_Button>({buttons, "ClosePreview"}, ButtonColor::Red);
    overlay.m_ShareButton = AddButton<UI_Button>({buttons, "Share"}, ButtonColor::Green, {}, "UI/UIAssets/HUD/Share");
}

} // namespace plink
