#pragma once

#include "foundation/Singleton.h"
#include "menus/filter/ListFilter.h"
#include "menus/item_list/ItemList.h"

#include <algorithm>

namespace plink {

// What the buildings tab and the troops tab have in common: the rows of a catalogue, those of them that pass a filter,
// and the list that shows these. The Tab names its kTutorialItems.
template <class Tab, class Row>
class ItemTab : public Singleton<Tab> {
public:
    // Lists the tutorial's items alone, or else everything.
    void TutorialFilter(bool filterOn) {
        ListWhere([filterOn](const Row& row) {
            return !filterOn || std::ranges::count(Tab::kTutorialItems, row.m_TechnicalName) > 0;
        });
    }
    void ResizeScrollRect() { m_List->ResizeScrollRect(); }
    // Refreshes the bars and points the tutorial at a buy button.
    void UpdateUI() { m_List->UpdateUI(); }

    const std::vector<Row>& FilteredList() const { return m_FilteredList; }

    // Set in the scene.
    Handle<ItemList> m_List;

protected:
    virtual void FillBar(ItemBar& bar, const Row& row) const = 0;

    // Nothing is on show until a filter has been applied.
    void SetFullList(std::vector<Row> rows) {
        m_List->InitializeBarPool();
        m_FullList = std::move(rows);
    }
    void ApplyFilter(const ListFilter& filter) {
        ListWhere([&filter](const Row& row) { return filter.Keeps(row); });
    }

private:
    template <class Test>
    void ListWhere(Test keeps) {
        m_FilteredList.clear();
        std::ranges::copy_if(m_FullList, std::back_inserter(m_FilteredList), keeps);
        m_List->Show(int(m_FilteredList.size()),
                     {this, [this](ItemBar& bar, int index) { FillBar(bar, m_FilteredList[index]); }});
    }

    std::vector<Row> m_FullList;
    std::vector<Row> m_FilteredList;
};

} // namespace plink
