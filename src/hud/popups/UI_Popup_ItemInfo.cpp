/*
 * Fills the item card from whichever kind of data it is opened with. Most Initialise overloads
 * reduce their data to a picture, a name and a description for ShowItem, then switch on the
 * further parts they have something for, such as traits, the bonus or the unlocked troops. Parts
 * that an overload does not touch keep the state they were built with, which is why one card takes
 * one Initialise. Closing is left to the panel that holds the card.
 */
#include "hud/popups/UI_Popup_ItemInfo.h"

#include "economy/facilities/FacilityData.h"
#include "economy/shops/RealSeasonalShopDataManager.h"
#include "economy/shops/SeasonalShopProductData.h"
#include "economy/shops/ShopProductsDataManager.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/Neighbours.h"
#include "hud/panels/UI_Panel.h"
#include "hud/unlocks/UnlockFeedbackData.h"
#include "hud/widgets/AmountText.h"
#include "hud/widgets/UI_Button.h"
#include "world/buildings/BuildingUnlockData.h"
#include "world/troops/TroopDataManager.h"
#include "world/troops/TroopTemplate.h"

namespace plink {

using namespace hud;
using Strings::Contains;

namespace {

// Buildings use the first caption and troops the second.
constexpr const char* kIdleBonusText = "UI_POPUI_PKGTEXT";
constexpr const char* kTapBonusText = "UI_POPUI_AKGTEXT";

// An icon stands in a frame of its own, which goes when there is nothing to show.
void ShowFramed(Image& icon, const Picture& picture) {
    // The parent is switched, not the icon, so an icon passed here must sit directly inside its
    // frame, as AddFramedIcon builds it.
    icon.SetPicture(picture);
    icon.Owner().Parent()->SetActive(bool(picture));
}

// Sets the picture by path and reads back what the icon ended up with, so that this result decides
// whether the frame shows. "TRAITS_AIR", for example, asks for "UI/UIAssets/UI_ICON_TRAITS_AIR".
void ShowTraitIcon(Image& icon, std::string_view name) {
    icon.SetPicture("UI/UIAssets/UI_ICON_" + std::string(name));
    ShowFramed(icon, icon.GetPicture());
}

// The first of the words that the id contains, or none.
std::string_view FirstWordIn(std::string_view id, std::initializer_list<std::string_view> words) {
    // The order of the list decides, not the position in the id: with {"TOWER", "TREE", "SILO"},
    // an id that holds both TREE and TOWER yields TOWER.
    const auto found = std::ranges::find_if(words, [&](std::string_view word) { return Contains(id, word); });
    // The result views the caller's word and not the id, so it does not depend on how long the id
    // lives.
    return found == words.end() ? std::string_view() : *found;
}

} // namespace

void UI_Popup_ItemInfo::OnEnable() {
    // OnDisable takes the listener off again, so the two must stay a pair.
    m_CloseBtn->OnClick({this, &UI_Popup_ItemInfo::Close});
}

void UI_Popup_ItemInfo::OnDisable() {
    m_CloseBtn->OnRemoveAll();
}

void UI_Popup_ItemInfo::OnStart() {
    m_CloseBtn->SetText(Localised("CLOSE_BUTTON_TEXT"));
}

void UI_Popup_ItemInfo::Close() {
    UI_Panel::Instance()->OnCloseBtnClicked();
}

void UI_Popup_ItemInfo::Initialise(const BuildingUnlockData& unlockData) {
    const std::string& id = unlockData.m_TechnicalName;
    ShowItem(FindItemIcon(DisplayItemType::BUILDING, id), unlockData.m_LoreName, Localised(id + "_DESC"));
    ShowBonus(kIdleBonusText, "X2");
    // This has to run before ShowTraits, because its result picks the type icon.
    // ShowSpecialBuilding has to run after ShowTraits, because it replaces the race icon that was
    // set there.
    const bool unlocksTroops = ShowUnlockedTroops(id);
    ShowTraits(NameOf(unlockData.m_Race), unlocksTroops ? "BUILDINGTROOP" : "BUILDINGMISC");
    if (!unlocksTroops)
        ShowSpecialBuilding(id);
}

void UI_Popup_ItemInfo::Initialise(const TroopUnlockData& troopUnlockData) {
    const std::string& id = troopUnlockData.m_TechnicalName;
    ShowItem(FindItemIcon(DisplayItemType::TROOP, id), troopUnlockData.m_LoreName, Localised(id + "_DESC"));
    ShowBonus(kTapBonusText, "X2");
    ShowTraits(NameOf(troopUnlockData.m_Race), troopUnlockData.m_Flying ? "TRAITS_AIR" : "TRAITS_GROUND");
}

void UI_Popup_ItemInfo::Initialise(const SeasonalShopProductData& productData) {
    const std::string& id = productData.m_ProductID;
    // The id alone tells the kind: one that contains BUILD is a building, and any other counts as
    // a troop. An id with BUILD and KOGG in it gets a building's icon, the idle caption with X3,
    // and the KOGG race icon.
    const bool building = Contains(id, "BUILD");
    ShowItem(FindItemIcon(building ? DisplayItemType::BUILDING : DisplayItemType::TROOP, id), productData.m_Title,
             productData.m_Description);
    ShowBonus(building ? kIdleBonusText : kTapBonusText, "X3");
    ShowTraits(FirstWordIn(id, {"TIKO", "VARN", "KOGG"}), building ? "BUILDINGMISC" : "TRAITS_INFANTRY");
}

void UI_Popup_ItemInfo::Initialise(const RealSeasonalShopItemData& itemData) {
    const std::string& id = itemData.m_TechName;
    // Whatever is not a TROOP is treated as a building from here on, and its movement is then
    // ignored.
    const bool troop = itemData.m_ItemType == SeasonalShopItemType::TROOP;
    ShowItem(FindItemIcon(troop ? DisplayItemType::TROOP : DisplayItemType::BUILDING, id), Localised(id + "_NAME"),
             Localised(id + "_DESC"));
    const char* movement = itemData.m_IsGround ? "TRAITS_GROUND" : "TRAITS_AIR";
    ShowTraits(NameOf(itemData.m_TroopRace), troop ? movement : "BUILDINGMISC");
    if (itemData.m_Theme != SeasonTheme::NONE)
        ShowFramed(*m_SeasonalIcon, RealSeasonalShopDataManager::GetThemeIcon(itemData.m_Theme));
    if (!troop)
        ShowSpecialBuilding(id);
}

void UI_Popup_ItemInfo::Initialise(const ShopProductData& productData) {
    // Title and description are text ids here and need Localised, whereas the gem shop overload
    // passes its texts on as they are.
    ShowItem(ShopProductsDataManager::GetProductIcon(productData.m_ProductID), Localised(productData.m_Title),
             Localised(productData.m_Description));
}

void UI_Popup_ItemInfo::Initialise(const Picture& sprite, const std::string& title, const std::string& description,
                                   bool isUseRedRibbon) {
    ShowItem(sprite, title, description);
    if (isUseRedRibbon)
        m_RibbonHeader->SetPicture(m_RedRibbon);
}

void UI_Popup_ItemInfo::Initialise(const Picture& sprite, const std::string& title, int amount,
                                   const Picture& currencyIcon) {
    // Borrows the red-ribbon card with an empty description, then swaps the description for the
    // amount row. The swap must come second, since the row stands in for the text that was just
    // set.
    Initialise(sprite, title, "", true);
    Show(m_ItemDescription, false);
    Show(m_ItemDescriptionWithIcon, true);
    m_ItemDescriptionWithIconText->SetText("x " + AmountText(amount));
    m_ItemDescriptionIcon->SetPicture(currencyIcon);
}

void UI_Popup_ItemInfo::Initialise(const TroopTemplate& troop) {
    m_ItemName->SetText(Localised(troop.m_LoreName));
}

void UI_Popup_ItemInfo::Initialise(const FacilityData* facility) {
    // Null is accepted and leaves the name as it was.
    if (facility)
        m_ItemName->SetText(Localised(facility->m_FacilityName));
}

void UI_Popup_ItemInfo::InitialisePrestige(const std::string& name) {
    m_ItemName->SetText(name);
    // The image group is the stage that also holds the traits, so both go together. The prestige
    // icon is a child of the body, not of the stage, and can therefore take its place.
    Show(m_ImageGroup, false);
    Show(m_ItemDescription, false);
    Show(m_PrestigeGroup, true);
}

void UI_Popup_ItemInfo::ShowItem(const Picture& sprite, const std::string& title, const std::string& description) {
    m_ItemIcon->SetPicture(sprite);
    m_ItemName->SetText(title);
    m_ItemDescription->SetText(description);
}

void UI_Popup_ItemInfo::ShowTraits(std::string_view race, std::string_view type) {
    Show(m_TraitIconGroup, true);
    ShowTraitIcon(*m_RaceIcon, race);
    ShowTraitIcon(*m_TypeIcon, type);
}

void UI_Popup_ItemInfo::ShowBonus(const std::string& captionId, const std::string& multiplier) {
    Show(m_ItemBonusGroup, true);
    m_PKGAKGText->SetText(Localised(captionId));
    m_PKGAKGMultiplier->SetText(multiplier);
}

void UI_Popup_ItemInfo::ShowSpecialBuilding(std::string_view technicalName) {
    // No match gives an empty kind, and the race icon then stays as it is. Only a tower goes on to
    // show the secondary effect, whose hidden row is reached as the parent of its text.
    const std::string_view kind = FirstWordIn(technicalName, {"TOWER", "TREE", "SILO"});
    if (!kind.empty())
        ShowTraitIcon(*m_RaceIcon, kind);
    if (kind == "TOWER") {
        m_SecondaryEffectText->SetText(Localised("UI_POPUP_TOWER_PURPOSE"));
        m_SecondaryEffectText->Owner().Parent()->SetActive(true);
    }
}

bool UI_Popup_ItemInfo::ShowUnlockedTroops(const std::string& technicalName) {
    std::size_t shown = 0;
    for (const TroopUnlockData& troop : TroopDataManager::Instance()->m_UnlockData) {
        // Troops fill the icons in the order of the unlock data until the icons run out: with five
        // icons and seven matching troops, the first five appear. A troop without a picture still
        // takes up an icon, whose frame stays hidden, and still counts towards the result.
        if (troop.m_UnlockBarrackRequiredTechnicalName == technicalName && shown < m_UnlockIcons.size())
            ShowFramed(*m_UnlockIcons[shown++], FindItemIcon(DisplayItemType::TROOP, troop.m_TechnicalName));
    }
    m_RelatedItemText->SetText(Localised("UI_POPUI_UNLOCKTROOP"));
    Show(m_RelatedItemsGroup, shown > 0);
    return shown > 0;
}

} // namespace plink
