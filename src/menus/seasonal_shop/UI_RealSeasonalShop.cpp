/*
 * Fills and runs the seasonal shop's panel. OnStart dresses it for the season, builds the rows of
 * the three tabs, sets the counters, subscribes to the events that change them and opens the
 * buildings tab. Each Populate method sets the height of its own content, which ShowTab later
 * copies to the shared scroll view. After that the events drive everything: a change of balance
 * reaches the rows through m_ItemBars, and OnDestroy drops the subscriptions.
 */
#include "menus/seasonal_shop/UI_RealSeasonalShop.h"

#include "economy/shops/RealSeasonalShopDataManager.h"
#include "economy/shops/ShopProductsDataManager.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "menus/seasonal_shop/UI_RealSeasonalPackage_ItemBar.h"
#include "menus/seasonal_shop/UI_RealSeasonalTroop_ItemBar.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace menus;

namespace {

// The manager must exist before the shop starts or a row checks its lock, because the instance is
// dereferenced unchecked.
RealSeasonalShopDataManager& Offers() {
    return *RealSeasonalShopDataManager::Instance();
}

} // namespace

bool UI_RealSeasonalShop::CheckIfAffordable(const RealSeasonalShopItemData& item) {
    return Account().GetSeasonalCurrency() >= item.m_Cost;
}

bool UI_RealSeasonalShop::CheckIfUnlocked(const RealSeasonalShopItemData& item) {
    return Offers().IsPassUnlockRequirement(item.m_Requirement, item.m_RequirementAmount, item.m_RequiredTechnicalName,
                                            item.m_UnlockTheme);
}

bool UI_RealSeasonalShop::CheckIfPurchasable(const RealSeasonalShopItemData& item) {
    return CheckIfAffordable(item) && CheckIfUnlocked(item);
}

void UI_RealSeasonalShop::OnStart() {
    ShowSeason();
    PopulateTroopContent();
    PopulateBuildingContent();
    PopulatePackageContent();
    // The handlers are called directly once, because their events report only later changes. This
    // one also walks m_ItemBars, so it comes after the rows are built.
    HandleSeasonalCurrencyChanged();
    HandleGemChanged();
    UpdateThemeAmountText();

    using Self = UI_RealSeasonalShop;
    // The event passes a string that the count has no use for, hence the lambda.
    GlobalEvents::OnGetBuildingAsReward.Add(this, [this](const std::string&) { UpdateThemeAmountText(); });
    GlobalEvents::OnCameraModeChanged.Add(this, &Self::Close);
    GlobalEvents::OnSeasonalCurrencyChanged.Add(this, &Self::HandleSeasonalCurrencyChanged);
    GlobalEvents::OnGemsChanged.Add(this, &Self::HandleGemChanged);
    OnGoToSeasonalPackages().Add(this, &Self::OnPackagesButtonPressed);

    // Comes after the Populate calls, since ShowTab reads the content height that they set.
    OnBuildingButtonPressed();
    PlayerUIManager::Instance()->m_RealSeasonalShopOpen = true;
}

void UI_RealSeasonalShop::OnDestroy() {
    GlobalEvents::OnGetBuildingAsReward.RemoveAll(this);
    GlobalEvents::OnCameraModeChanged.RemoveAll(this);
    GlobalEvents::OnSeasonalCurrencyChanged.RemoveAll(this);
    GlobalEvents::OnGemsChanged.RemoveAll(this);
    OnGoToSeasonalPackages().RemoveAll(this);
    // The manager may already be gone when the panel is destroyed, for instance at shutdown.
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->m_RealSeasonalShopOpen = false;
}

// A troop's arrival changes the camera's mode more than once in a frame.
void UI_RealSeasonalShop::Close() {
    if (!IsDestroyRequested())
        UI_Panel::Instance()->OnCloseBtnClicked();
}

void UI_RealSeasonalShop::ShowSeason() {
    const CurrentSeason season = Settings().m_CurrentSeason;
    m_RealSeasonalShop_TitleTxt->SetText(RealSeasonalShopDataManager::GetLocalisedSeasonalShopTitle());

    const auto [top, side] = RealSeasonalShopDataManager::GetSeasonalDecoration(season);
    m_TopDecoration->SetPicture(top);
    m_LeftDecoration->SetPicture(side);
    m_RightDecoration->SetPicture(side);

    const auto themes = RealSeasonalShopDataManager::GetSeasonTheme(season);
    // A season may have at most two themes, the size of m_ThemeCounters. UpdateThemeAmountText
    // walks the same list, so each amount lands beside its own icon.
    for (std::size_t i = 0; i < themes.size(); ++i)
        m_ThemeCounters[i].icon->SetPicture(RealSeasonalShopDataManager::GetThemeIcon(themes[i]));

    const Picture currency = Settings().GetSeasonalSprite();
    // Without a picture the currency icons are left as they were built, while the title,
    // decorations and themes are already set.
    if (!currency)
        return Logging::LogError("[UI_RealSeasonalShop] No currency picture for the season " + NameOf(season));
    m_SeasonalCurrency.icon->SetPicture(currency);
    m_Pages[kPackages].button->ChangeIconSprite(currency);
    for (const Page& page : m_Pages)
        page.noteIcon->SetPicture(currency);
}

// --- The rows

void UI_RealSeasonalShop::Page::Fit(Heights heights, std::size_t rowCount) const {
    // Five buildings, for example, give 190 * 5 + 190 = 1140.
    content->SetHeight(heights.perRow * static_cast<float>(rowCount) + heights.extra);
}

// Looks up the season's premium troop by name, first finding the seasonal category and then the
// product in it. Null means that the name, the category or the product was not found, and the
// error has been logged. The result points at the list's own entry, not at a copy.
const ShopProductData* UI_RealSeasonalShop::FindPremiumTroop() {
    const std::string techName = Offers().GetPremiumTroopTechName(Settings().m_CurrentSeason);
    if (techName.empty()) {
        Logging::LogError("[UI_RealSeasonalShop] No premium troop tech name found!");
        return nullptr;
    }
    const auto& categories = ShopProductsDataManager::GetShopCategoryList();
    const auto seasonal = std::ranges::find(categories, ShopCategoryEnum::SEASONAL, &ShopCategoryData::m_CategoryName);
    if (seasonal != categories.end()) {
        const auto product = std::ranges::find(seasonal->m_Products, techName, &ShopProductData::m_TechnicalName);
        if (product != seasonal->m_Products.end())
            return &*product;
    }
    Logging::LogError("[UI_RealSeasonalShop] No Shop Product Data found for : " + techName);
    return nullptr;
}

void UI_RealSeasonalShop::PopulateTroopContent() {
    // The default season skips the lookup, and so logs no error. Without a premium troop the whole
    // tab stays unfilled, ordinary troops included.
    const ShopProductData* premium =
        Settings().m_CurrentSeason == CurrentSeason::DEFAULT ? nullptr : FindPremiumTroop();
    if (!premium)
        return;
    const Page& page = m_Pages[kTroops];
    Instantiate(m_TroopSeasonalItembarTemplate, page.rows.Get())->Get<UI_RealSeasonalTroop_ItemBar>()->Init(*premium);
    AddItemBars(kTroops, m_TroopSeasonalItembarTemplate, Offers().m_TroopShopData);
    // The premium row is not in this count, so its space comes out of the extra 360.
    page.Fit(kTroopHeights, Offers().m_TroopShopData.size());
}

void UI_RealSeasonalShop::PopulateBuildingContent() {
    AddItemBars(kBuildings, m_BuildingSeasonalItemBarTemplate, Offers().m_BuildingShopData);
    m_Pages[kBuildings].Fit(kBuildingHeights, Offers().m_BuildingShopData.size());
}

void UI_RealSeasonalShop::AddItemBars(Tab tab, const ObjectTemplate& barTemplate,
                                      std::vector<RealSeasonalShopItemData> items) {
    // The inner call moves the purchasable items to the front and returns the rest, which the
    // outer call splits into unlocked and locked. With a balance of 100, the items A (locked), B
    // (50), C (200) and D (80) become B, D, C, A. Being stable, it keeps the manager's order
    // within each group, and since items is a copy the manager's own list is untouched.
    std::ranges::stable_partition(std::ranges::stable_partition(items, CheckIfPurchasable), CheckIfUnlocked);
    for (const RealSeasonalShopItemData& item : items) {
        // Found by its base class, so one loop serves both troops and buildings.
        SeasonalItemBar* bar = Instantiate(barTemplate, m_Pages[tab].rows.Get())->Get<SeasonalItemBar>();
        bar->Init(item);
        m_ItemBars.emplace_back(bar);
    }
}

void UI_RealSeasonalShop::PopulatePackageContent() {
    const Page& page = m_Pages[kPackages];
    const std::vector<RealSeasonalShopItemData>& packages = Offers().m_PackageShopData;
    for (const RealSeasonalShopItemData& package : packages) {
        SceneObject* card = Instantiate(m_PackageSeasonalItemBarTemplate, page.rows.Get());
        card->Get<UI_RealSeasonalPackage_ItemBar>()->Init(package);
    }
    // Rounds up, so that an odd last package gets its own row: 5 packages give (5 + 2 - 1) / 2 = 3
    // rows, and 600 * 3 + 550 = 2350.
    page.Fit(kPackageHeights, (packages.size() + kPackagesPerRow - 1) / kPackagesPerRow);
}

// --- Tabs

void UI_RealSeasonalShop::OnTroopButtonPressed() {
    ShowTab(kTroops);
    // The first press is silent and only sets the flag; later ones play the sound.
    if (std::exchange(m_PopUpOpen, true))
        SoundInterface::Forward(&SoundMusicManager::PlayUISelect);
}

void UI_RealSeasonalShop::OnBuildingButtonPressed() {
    ShowTab(kBuildings);
    SoundInterface::Forward(&SoundMusicManager::PlayUISelect);
}

// Also runs when a row's offer of packages is accepted, through the event subscribed to in
// OnStart.
void UI_RealSeasonalShop::OnPackagesButtonPressed() {
    ShowTab(kPackages);
    SoundInterface::Forward(&SoundMusicManager::PlayUISelect);
}

void UI_RealSeasonalShop::ShowTab(Tab tab) {
    for (int index = 0; index < kTabCount; ++index) {
        const Page& page = m_Pages[index];
        const Color tint = index == tab ? Settings().m_OriginalButtonColor : Settings().m_DarkenedButtonColor;
        page.content->Owner().SetActive(index == tab);
        page.button->backingImage->SetColor(tint);
        page.button->iconImage->SetColor(tint);
    }
    // The tabs share one scroll view, so its height has to follow the tab shown, or a longer tab
    // could not be scrolled to its end.
    m_ScrollRect->m_Content->SetHeight(m_Pages[tab].content->Size().y);
    m_ScrollRect->SetVerticalPosition(1.0f);
}

// --- Counters

void UI_RealSeasonalShop::HandleSeasonalCurrencyChanged() {
    m_SeasonalCurrency.amount->SetText(Account().GetSeasonalCurrency());
    for (const Handle<SeasonalItemBar>& bar : m_ItemBars)
        bar->CheckIfPurchasable();
}

// Only the counter needs this, as the package cards listen for the Gems themselves.
void UI_RealSeasonalShop::HandleGemChanged() {
    m_GemCurrency.amount->SetText(Account().GetGems());
}

void UI_RealSeasonalShop::UpdateThemeAmountText() {
    const auto themes = RealSeasonalShopDataManager::GetSeasonTheme(Settings().m_CurrentSeason);
    for (std::size_t i = 0; i < themes.size(); ++i)
        m_ThemeCounters[i].amount->SetText(Offers().GetSeasonThemeItemOwned(themes[i]));
}

} // namespace plink
