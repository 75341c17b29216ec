/*
 * Builds the widgets of the item card and fills the handles that the Initialise methods write to.
 * The body is a column that runs from the picture stage through the texts, bonus and unlocks to
 * the close button, while the trait icons lie on the stage itself. Optional parts are created here
 * once and switched off, so that filling a card only has to switch on what it needs.
 */
#include "hud/popups/UI_Popup_ItemInfo.h"

#include "engine/assets/Pictures.h"
#include "engine/ui/kit/Kit.h"
#include "hud/popups/MessageLift.h"
#include "hud/widgets/AddText.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

namespace {

// ShowUnlockedTroops goes by the size of m_UnlockIcons, so this number alone sets how many troops
// a card can show.
constexpr int kUnlockIconCount = 5;

// Hands the same widget back, so that a part can be hidden in the middle of the expression that
// builds it.
template <class W>
W& Hidden(W& widget) {
    widget.Owner().SetActive(false);
    return widget;
}

// The frame is hidden but the icon is returned, since ShowFramed finds the frame as the icon's
// parent. The inset of 12 leaves an icon of 80 in a frame of 104.
Image& AddFramedIcon(Widget& parent, std::string name, float size) {
    return AddIcon({Hidden(AddCard({parent, std::move(name), At::Center(size, size)})), "Icon", At::Fill().Inset(12)});
}

} // namespace

// Everything but the picture and the description is hidden until an item has something to put there.
void UI_Popup_ItemInfo::Build(SceneObject& root) {
    auto& card = root.Add<UI_Popup_ItemInfo>();
    root.Add<MessageLift>();
    const auto panel = AddPanel(root, kDialog);
    Hidden(panel.close);
    panel.body.SetLayout(Layout::Column(kGap));
    card.m_ItemName = UI_TextmeshWithUnderlay::On(panel.title);
    // The ribbon is taken to be the direct parent of the title label and must carry an Image; a
    // change to the panel's structure would break this.
    card.m_RibbonHeader = panel.title.Owner().Parent()->Get<Image>();
    card.m_RedRibbon = Pictures::Find("kit/ribbon_red");

    Image& stage = AddCard({panel.body, "Picture", At::Top(368)}, Surface::Well);
    card.m_ImageGroup = stage.Owner();
    card.m_ItemIcon = AddIcon({stage, "Item", At::Center(344, 344)});
    // The group is hidden as well as each frame in it, so showing the group does not bring up an
    // empty frame, such as the theme of an item without a season.
    Widget& traits = Hidden(AddColumn({stage, "Traits", At::Right(104).Inset(kGap)}, kSmallGap));
    card.m_TraitIconGroup = traits.Owner();
    card.m_RaceIcon = AddFramedIcon(traits, "Race", 104);
    card.m_TypeIcon = AddFramedIcon(traits, "Type", 104);
    card.m_SeasonalIcon = AddFramedIcon(traits, "Theme", 104);
    card.m_PrestigeGroup = Hidden(AddIcon({panel.body, "Prestige", At::Top(240)}, kSparkIcon)).Owner();

    card.m_ItemDescription = AddText({panel.body, "Description", At::Top(kFit)}, kBody);
    const PriceTag amount = AddPriceTag({panel.body, "Amount", At::Top(80)}, {}, {}, kHeading);
    card.m_ItemDescriptionWithIcon = Hidden(amount.row).Owner();
    card.m_ItemDescriptionWithIconText = UI_TextmeshWithUnderlay::On(amount.amount);
    card.m_ItemDescriptionIcon = amount.icon;

    Image& bonus = Hidden(AddListRow({panel.body, "Bonus", At::Top(kTouchSize)}, Surface::Highlight));
    card.m_ItemBonusGroup = bonus.Owner();
    card.m_PKGAKGText = AddText({bonus, "Caption"}, kBody.Left());
    card.m_PKGAKGMultiplier = AddText({bonus, "Multiplier", At::Left(kFit)}, kHeading.Colored(kGoodInk));
    // Only the text is kept, so the row must remain its direct parent for ShowSpecialBuilding to
    // show it.
    card.m_SecondaryEffectText =
        AddText({Hidden(AddListRow({panel.body, "SecondaryEffect", At::Top(kTouchSize)})), "Text"}, kBody);

    Widget& related = Hidden(AddColumn({panel.body, "Unlocks", At::Top(kFit)}, kSmallGap));
    card.m_RelatedItemsGroup = related.Owner();
    card.m_RelatedItemText = AddText({related, "Caption", At::Top(48)}, kBody.Colored(kSoftInk));
    Widget& troops = AddRow({related, "Troops", At::Top(144)});
    for (int i = 0; i < kUnlockIconCount; ++i)
        card.m_UnlockIcons.emplace_back(AddFramedIcon(troops, "Troop", 144));

    card.m_CloseBtn = AddButton<UI_Button>({panel.body, "Close", At::Center(440, kButtonHeight)}, ButtonColor::Blue);
}

} // namespace plink
