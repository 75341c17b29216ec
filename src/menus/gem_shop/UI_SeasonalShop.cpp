/*
 * Lays out the gem shop and keeps its list in step with the open tab, the scrolling and the
 * packages on offer. Build makes only the tabs and three empty contents in one scroll view; the
 * first OnEnable loads the cards. Each content's height doubles as the position of its next row,
 * and later as the scroll height when its tab opens. Troop and building rows are switched by their
 * distance from the view, package rows by whether they hold a shown card.
 */
#include "menus/gem_shop/UI_SeasonalShop.h"

#include "economy/shops/ShopProductsDataManager.h"
#include "engine/assets/Resources.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "menus/gem_shop/GemShopTable.h"
#include "menus/gem_shop/UI_SeasonalShopButton.h"
#include "menus/gem_shop/UI_ShopButton.h"
#include "menus/shared/Purchases.h"
#include "menus/shared/ShopParts.h"

#include <algorithm>
#include <map>

namespace plink {

using namespace kit;
using namespace menus;

namespace {

constexpr const char* kTroopsTitle = "PLK_TUTORIAL_TROOPS_HEADER";
constexpr const char* kPackagesTitle = "MENU_GEMSHOP_GEMPACKAGES";

constexpr std::array<ShopTab, UI_SeasonalShop::kTabCount> kTabs{{
    {"GemTroops", kTroopsTitle},
    {"GemBuildings", "PLK_TUTORIAL_BUILDINGS_HEADER"},
    {"GemPackages", kPackagesTitle},
}};

constexpr Color kSelectedTabColor = Color::Hex(0x2D1616);
constexpr Color kNotSelectedTabColor = Color::Hex(0x763E63);

// Three to a row, so that a title of nine full-width letters, such as a name in katakana, keeps to a line at the
// smallest size of text.
constexpr int kCardsPerContainer = 3;
constexpr Vec2 kCardSize{256.0f, 392.0f};
constexpr float kHeaderHeight = 48.0f;
constexpr const char* kContainerName = "Container";
// How far beyond the list's edges its rows stay on.
constexpr float kViewMargin = 200.0f;

// A product without a picture is logged, and both loaders leave it out.
bool CheckIcon(const Picture& icon, const std::string& productID) {
    if (!icon)
        Logging::LogError("[UI_SeasonalShop] No icon for " + productID);
    return bool(icon);
}

// Every product starts from the same card with the Gem icon; UI_ShopButton hides that icon on
// packages.
OfferCard AddProductCard(SceneObject& root) {
    return AddOfferCard(Spot::On(root, At::Left(kCardSize.x)), 28.0f, 96.0f, kGemIcon);
}

} // namespace

UI_SeasonalShop& UI_SeasonalShop::Build(SceneObject& page) {
    auto& shop = page.Add<UI_SeasonalShop>();
    Widget& tabs = AddColumn({page, "Tabs", At::Left(kShopTabWidth)});
    shop.m_ScrollRect = AddScrollView({page, "List", At::Fill().Inset(kShopTabWidth + kGap, 0, 0, 0)});
    shop.m_ScrollRect->OnScrolled.Add(&shop, &UI_SeasonalShop::ActivateOnViewObject);
    for (int index = 0; index < kTabCount; ++index) {
        const std::string name = kTabs[index].name;
        shop.m_GemShopTabButtons[index] = AddShopTab(tabs, name);
        // The index is captured by value, since the loop's variable is gone by the time of a
        // click.
        shop.m_GemShopTabButtons[index]->OnClick({&shop, [&shop, index] { shop.OnTapGemButton(index); }});
        shop.m_Contents[index].widget = AddGroup({*shop.m_ScrollRect->m_Content, name + "List"});
    }
    return shop;
}

void UI_SeasonalShop::Content::AddHeader(const std::string& title) {
    // Positions go down from the content's top, so the height used so far is negated: the first
    // header stands at 0, and what follows it at -(48 + kSmallGap).
    Widget& header = AddRow({*widget, "Header", At::Top(kHeaderHeight).Moved(0, -height)});
    AddDivider({header, "Left"});
    AddLabel({header, "Title", At::Left(kFit)}, kHeading.Sized(34.0f).OneLine(), title);
    AddDivider({header, "Right"});
    height += kHeaderHeight + kSmallGap;
    // Makes the next card open a row of its own below this header, even if the row above has room.
    container = nullptr;
}

SceneObject& UI_SeasonalShop::Content::NextPlace() {
    // Cards one to three share a row; the fourth finds three children and opens another.
    if (!container || container->Owner().ChildCount() == kCardsPerContainer) {
        container = AddRow({*widget, kContainerName, At::Top(kCardSize.y).Moved(0, -height)}, kSmallGap, Align::Start);
        // The whole row is counted when it opens, so a row with a single card takes as much height
        // as a full one.
        height += kCardSize.y + kSmallGap;
    }
    return container->Owner();
}

void UI_SeasonalShop::OnEnable() {
    // The exchange sets the flag before loading starts, so being enabled again, even during the
    // load, does not add the cards twice.
    if (!std::exchange(m_ShopDataInitialised, true))
        LoadSeasonalShop();
}

void UI_SeasonalShop::LoadSeasonalShop() {
    const GemShopTable table = GemShopTable::Parse(Resources::Require(m_SeasonalShopData));
    LoadItems(m_Contents[kTroops], kTroopsTitle, table.m_TroopsList);
    LoadItems(m_Contents[kBuildings], "MENU_INVENTORY_TAB_BUILDINGS", table.m_BuildingsList);
    LoadPackages();
    for (int index = 0; index < kTabCount; ++index)
        m_GemShopTabButtons[index]->SetText(Strings::ToUpper(Localised(kTabs[index].titleId)));
    // Comes last because it takes the height of the open content, which is known only when the
    // cards are in place.
    OnTapGemButton(m_CurrentIndex);
}

void UI_SeasonalShop::LoadItems(Content& content, std::string_view titleId,
                                const std::vector<SeasonalShopProductData>& items) {
    content.AddHeader(Localised(titleId));
    for (const SeasonalShopProductData& item : items) {
        const Picture icon = TemplateDataManager::Instance()->GetIconSprite(item.m_ProductType, item.m_ProductID);
        // Skipped before NextPlace is called, so a missing picture leaves neither a gap nor an
        // empty row.
        if (!CheckIcon(icon, item.m_ProductID))
            continue;
        // Holds the item and icon by reference, so it is good only within this turn of the loop.
        const auto build = [&](SceneObject& root) { UI_SeasonalShopButton::On(AddProductCard(root), item, icon); };
        Instantiate(item.m_ProductID, build, &content.NextPlace());
    }
    // Headers and rows alike are gathered for ActivateOnViewObject. Package rows are not, because
    // ArrangePackages decides whether those are on.
    for (const auto& row : content.widget->Owner().Children())
        m_SeasonalShopItems.emplace_back(row->GetWidget());
}

void UI_SeasonalShop::LoadPackages() {
    Content& content = m_Contents[kPackages];
    for (const ShopCategoryData& category : ShopProductsDataManager::GetShopCategoryList()) {
        if (category.m_CategoryName == ShopCategoryEnum::SEASONAL)
            continue;
        content.AddHeader(
            Localised(category.m_CategoryName == ShopCategoryEnum::TROOPS ? kTroopsTitle : kPackagesTitle));
        for (const ShopProductData& product : category.m_Products) {
            const Picture icon = ShopProductsDataManager::GetProductIcon(product.m_ProductID);
            // A starter package that has already been bought gets no card at all.
            if (!UI_ShopButton::IsAvailable(product) || !CheckIcon(icon, product.m_ProductID))
                continue;
            const auto build = [&](SceneObject& root) {
                // Kept in the catalogue's order, which ArrangePackages relies on when it deals the
                // cards out again.
                m_Packages.emplace_back(UI_ShopButton::On(AddProductCard(root), product, icon));
            };
            Instantiate(product.m_ProductID, build, &content.NextPlace());
        }
    }
}

void UI_SeasonalShop::OnTapGemButton(int index) {
    // Set first, as ResetTabs and ShowTab both read it. An index out of range still reaches the
    // tab buttons but leaves the list as it was.
    m_CurrentIndex = index;
    ResetTabs();
    if (index < 0 || index >= kTabCount)
        return;
    ShowTab();
    ResizeScrollRect(m_Contents[index].height);
}

void UI_SeasonalShop::ResetTabs() {
    SelectShopTab(m_GemShopTabButtons, m_CurrentIndex, kSelectedTabColor, kNotSelectedTabColor);
}

void UI_SeasonalShop::ShowTab() {
    for (int index = 0; index < kTabCount; ++index)
        m_Contents[index].widget->Owner().SetActive(index == m_CurrentIndex);
}

void UI_SeasonalShop::ResizeScrollRect(float height) {
    m_ScrollRect->m_Content->SetHeight(height);
    // 1 is the top of the list. The rows are then checked directly, so they are right even if the
    // position did not change.
    m_ScrollRect->SetVerticalPosition(1.0f);
    ActivateOnViewObject();
}

// All are measured downward from the content's top.
void UI_SeasonalShop::ActivateOnViewObject() {
    // The content moves up as the list is scrolled down, so its y is the distance scrolled.
    const float viewTop = m_ScrollRect->m_Content->AnchoredPosition().y;
    const float viewBottom = viewTop + m_ScrollRect->m_Viewport->Size().y;
    for (const Handle<Widget>& row : m_SeasonalShopItems) {
        const float top = -row->AnchoredPosition().y;
        // With 500 scrolled and a viewport 600 high, the view runs from 500 to 1100. A row whose
        // top is at 1250 stays on, being above 1300; a header from 0 to 48 goes off, as it ends
        // before 300.
        row->Owner().SetActive(top < viewBottom + kViewMargin && top + row->Size().y > viewTop - kViewMargin);
    }
}

void UI_SeasonalShop::UpdatePackageVisibility(const std::string& productID, bool isVisible) {
    for (const Handle<UI_ShopButton>& package : m_Packages) {
        if (package && package->ProductID() == productID)
            package->Owner().SetActive(isVisible);
    }
    ArrangePackages();
}

void UI_SeasonalShop::ArrangePackages() {
    Content& content = m_Contents[kPackages];
    if (!content.widget)
        return;
    // A section is a header and the rows below it; a card stays in its section.
    struct Section {
        std::vector<SceneObject*> rows, cards;
    };
    std::vector<Section> sections;
    std::map<const SceneObject*, std::size_t> sectionOfRow;
    for (SceneObject* child : content.widget->Owner().Children()) {
        // A header opens a section. So would a row with no header before it, which keeps back()
        // valid below.
        if (child->Name() != kContainerName || sections.empty())
            sections.emplace_back();
        if (child->Name() == kContainerName) {
            sectionOfRow[child] = sections.size() - 1;
            sections.back().rows.push_back(child);
        }
    }
    // Each card's section is found by the row it stands in now, so this must be finished before
    // the next loop moves any card.
    for (const Handle<UI_ShopButton>& package : m_Packages)
        if (const auto section = package ? sectionOfRow.find(package->Owner().Parent()) : sectionOfRow.end();
            section != sectionOfRow.end())
            sections[section->second].cards.push_back(&package->Owner());

    // Moving a card makes it its row's last child, so the catalogue's order holds within each row. A hidden card
    // takes no place in a row's layout.
    for (const Section& section : sections) {
        std::size_t shown = 0;
        for (SceneObject* card : section.cards) {
            // With two rows and six cards shown, a hidden seventh would get row 2 and is held at
            // row 1. A section with cards has at least one row, the one they were found in, so the
            // subtraction cannot wrap.
            const std::size_t row = std::min(shown / kCardsPerContainer, section.rows.size() - 1);
            card->SetParent(section.rows[row]);
            // A hidden card does not advance the count. Of A, B, C and D with B hidden, D has a
            // count of 2 and moves up into the first row.
            shown += card->IsActiveSelf();
        }
    }

    content.height = 0.0f;
    for (SceneObject* child : content.widget->Owner().Children()) {
        Widget& row = *child->GetWidget();
        if (child->Name() == kContainerName) {
            const auto children = child->Children();
            // Asks for each card's own state, which holds even while the whole tab is switched
            // off. A row that gets a shown card again is switched back on here.
            child->SetActive(
                std::ranges::any_of(children, [](const SceneObject* card) { return card->IsActiveSelf(); }));
            if (!child->IsActiveSelf())
                continue;
            row.Place(At::Top(kCardSize.y).Moved(0, -content.height));
            content.height += kCardSize.y + kSmallGap;
        } else {
            row.Place(At::Top(kHeaderHeight).Moved(0, -content.height));
            content.height += kHeaderHeight + kSmallGap;
        }
    }
    // The scroll view is shared by the tabs, so its height changes only if the packages are open.
    // Otherwise the stored height is applied when their tab is tapped.
    if (m_CurrentIndex == kPackages)
        m_ScrollRect->m_Content->SetHeight(content.height);
}

} // namespace plink
