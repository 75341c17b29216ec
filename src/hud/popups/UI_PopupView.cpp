/*
 * Builds the widget tree of the message box and hands its parts to the handles of UI_Popup. One
 * dialog panel carries it all: the crests hang on the panel's frame, while the picture, the Rudar
 * line, the message and the buttons are added to its body in that order. A pair of buttons and a
 * single button are both built, each in a row with its own handle, so that either layout can be
 * shown as a whole.
 */
#include "hud/popups/UI_Popup.h"

#include "engine/ui/kit/Kit.h"
#include "hud/popups/MessageLift.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

namespace {

// A crest that stands on the title's ribbon.
SceneObject& AddHeader(Image& frame, const std::string& name) {
    const Placement aboveRibbon = At::TopCenter(400, 200).Moved(0, 228).Floating();
    SceneObject& header = AddIcon({frame, "Header_" + name, aboveRibbon}, "UI/UIAssets/Headers/" + name).Owner();
    // Each new crest goes ahead of the frame's earlier children, so the one added last,
    // PiratesGems, ends up first.
    header.SetAsFirstSibling();
    header.SetActive(false);
    return header;
}

} // namespace

void UI_Popup::Build(SceneObject& root) {
    auto& popup = root.Add<UI_Popup>();
    root.Add<MessageLift>();
    const auto panel = AddPanel(root, kDialog);
    // The panel comes with a close button of its own, which is switched off so that the box is
    // left through the buttons below.
    panel.close.Owner().SetActive(false);
    popup.m_TitleText = UI_TextmeshWithUnderlay::On(panel.title);
    popup.m_Header_GemsWatchAds = AddHeader(panel.frame, "GemsWatchAds");
    popup.m_Header_ConfirmPurchase = AddHeader(panel.frame, "ConfirmPurchase");
    popup.m_Header_InsufficientGems = AddHeader(panel.frame, "InsufficientGems");
    popup.m_Header_ResetCooldown = AddHeader(panel.frame, "ResetCooldown");
    popup.m_Header_PiratesGems = AddHeader(panel.frame, "PiratesGems");

    popup.m_IconImage = AddIcon({panel.body, "Icon", At::Top(304)});
    popup.m_RudarEarnedTextBacking = AddCard({panel.body, "RudarEarned", At::Center(640, 112)}, Surface::Well);
    // The icon is fixed here, so only the amount label is kept; the backing serves as the handle
    // for the whole line.
    popup.m_RudarEarnedText = UI_TextmeshWithUnderlay::On(
        AddPriceTag({*popup.m_RudarEarnedTextBacking, "Tag", At::Fill().Inset(kGap)}, kRudarIcon, {}, kTitle).amount);
    Widget& message = AddGroup({panel.body, "Message", At::Top(kFit)}, Layout::Column(0).Padded(kGap));
    popup.m_DescText = UI_TextmeshWithUnderlay::On(AddLabel({message, "Text", At::Top(kFit)}, kBody.Sized(40)));

    Widget& pair = AddRow({panel.body, "TwoButtons", At::Top(kButtonHeight)}, kWideGap);
    popup.m_TwoButtonsParent = pair.Owner();
    popup.m_CancelButton = AddButton<UI_Button>({pair, "Cancel"}, ButtonColor::Red);
    popup.m_ConfirmButton = AddButton<UI_Button>({pair, "Confirm"}, ButtonColor::Green);
    Widget& single = AddRow({panel.body, "OneButton", At::Top(kButtonHeight)});
    popup.m_CenterButtonsParent = single.Owner();
    popup.m_CenterButton = AddButton<UI_Button>({single, "OK", At::Left(440)}, ButtonColor::Green);
    // The single button starts green. Both pictures are kept because the one-button setups take a
    // useRedButton flag.
    popup.m_RedSprite = PictureOf(ButtonColor::Red);
    popup.m_GreenSprite = PictureOf(ButtonColor::Green);
}

} // namespace plink
