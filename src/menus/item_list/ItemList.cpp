#include "menus/item_list/ItemList.h"

#include "foundation/GlobalEvents.h"
#include "hud/panels/UI_Panel.h"
#include "menus/item_list/ItemBar.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"

namespace plink {

void ItemList::OnEnable() {
    m_ScrollRect->OnScrolled.Add(this, &ItemList::HandleScrolled);
    GlobalEvents::OnRudarChanged.Add(this, &ItemList::UpdateUI);
    UpdateUI();
}

void ItemList::OnDisable() {
    m_ScrollRect->OnScrolled.Remove(this, &ItemList::HandleScrolled);
    GlobalEvents::OnRudarChanged.Remove(this, &ItemList::UpdateUI);
}

// --- Rows and bars

void ItemList::InitializeBarPool() {
    while (m_ItemBarPool.size() < kPoolSize) {
        SceneObject& bar = *Instantiate(m_BarTemplate, &m_ScrollRect->m_Content->Owner());
        bar.SetActive(false);
        m_ItemBarPool.emplace_back(bar.Get<ItemBar>());
    }
}

void ItemList::Show(int rowCount, FillBar fill) {
    InitializeBarPool();
    m_RowCount = rowCount;
    m_FillBar = std::move(fill);
    m_TopFilteredActiveIndex = 0;
    m_LastScrollValue = 1.0f;
    for (int row = 0; row < kPoolSize; ++row) {
        m_ItemBarPool[row]->Owner().SetActive(row < rowCount);
        if (row < rowCount)
            PutOnBar(row);
    }
    m_NoResultText->Owner().SetActive(rowCount == 0);
    ResizeScrollRect();
}

void ItemList::ResizeScrollRect() {
    m_ScrollRect->m_Content->SetHeight(float(m_RowCount) * menus::kRowPitch);
    m_ScrollRect->SetVerticalPosition(m_LastScrollValue);
}

void ItemList::HandleScrolled() {
    m_LastScrollValue = m_ScrollRect->VerticalPosition();
    PopulateInViewList();
}

void ItemList::PopulateInViewList() {
    if (m_RowCount <= kPoolSize)
        return;
    const int firstInView = int(m_ScrollRect->m_Content->AnchoredPosition().y / menus::kRowPitch);
    const int top = std::clamp(firstInView, 0, m_RowCount - kPoolSize);
    const int oldTop = std::exchange(m_TopFilteredActiveIndex, top);
    for (int row = top; row < top + kPoolSize; ++row)
        if (row < oldTop || row >= oldTop + kPoolSize)
            PutOnBar(row);
}

void ItemList::PutOnBar(int row) {
    ItemBar& bar = *m_ItemBarPool[row % kPoolSize];
    bar.Owner().GetWidget()->SetAnchoredY(-float(row) * menus::kRowPitch);
    m_FillBar(bar, row);
}

std::span<const Handle<ItemBar>> ItemList::BarsInUse() const {
    return std::span(m_ItemBarPool).first(std::min(m_RowCount, kPoolSize));
}

// --- Keeping up with the player

void ItemList::UpdateBars() {
    for (const auto& bar : BarsInUse())
        bar->UpdateUI();
}

void ItemList::UpdateUI() {
    UpdateBars();
    if (!IsTutorialWaiting())
        return;
    // The first of them, which is also the tutorial's own choice.
    const auto bars = BarsInUse();
    const auto bar = std::ranges::find_if(bars, [](const auto& candidate) { return candidate->IsWorthPointingAt(); });
    if (bar != bars.end())
        GlobalEvents::SendNewClickHereAnchor((*bar)->PurchaseButton());
}

bool ItemList::IsTutorialWaiting() const {
    return menus::IsTutorialAt(m_TutorialQuest) && !(UI_Panel::HasInstance() && UI_Panel::Instance()->IsPopUpShowing());
}

SceneObject* ItemList::GetPurchaseButton(std::string_view techName) const {
    for (const auto& bar : BarsInUse())
        if (bar->TechnicalName() == techName)
            return &bar->PurchaseButton();
    return nullptr;
}

} // namespace plink
