#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "presentation/tutorial/TutorialQuestEnum.h"

namespace plink {

class ItemBar;
class ScrollView;
class Text;

// A scrolling list of things to buy. However many rows it has, it shows them on a handful of bars: row i is always on
// bar i modulo their number, and a bar that leaves the view at one end comes back at the other with a new row.
// While it is shown, its bars follow the player's Rudar.
class ItemList : public Component {
public:
    static constexpr int kPoolSize = 6;

    // Puts a row, given by its index, on a bar.
    using FillBar = Callback<ItemBar&, int>;

    // Makes the bars, hidden, unless they exist.
    void InitializeBarPool();
    // Replaces the rows and goes back to the top.
    void Show(int rowCount, FillBar fill);
    // Sizes the content to the rows and goes back to where the player last scrolled.
    void ResizeScrollRect();

    void UpdateBars();
    // Also points the tutorial at a buy button.
    void UpdateUI();
    // The buy button of that item, or null while it is on no bar.
    SceneObject* GetPurchaseButton(std::string_view techName) const;

    // --- Set in the scene

    // Its root has an ItemBar, and hangs from the top of its parent.
    ObjectTemplate m_BarTemplate;
    Handle<ScrollView> m_ScrollRect;
    // Shown while there are no rows.
    Handle<Text> m_NoResultText;
    // The quest in which the tutorial has the player buy from this list.
    TutorialQuestEnum m_TutorialQuest = TutorialQuestEnum::PHASE1_TUTORIALNOTSTARTED;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleScrolled();
    // Brings the bars to the rows that are in view, however far the list has moved.
    void PopulateInViewList();
    void PutOnBar(int row);
    std::span<const Handle<ItemBar>> BarsInUse() const;
    bool IsTutorialWaiting() const;

    std::vector<Handle<ItemBar>> m_ItemBarPool;
    FillBar m_FillBar;
    int m_RowCount = 0;
    // The first row that is on a bar.
    int m_TopFilteredActiveIndex = 0;
    // 1 is the top.
    float m_LastScrollValue = 1.0f;
};

} // namespace plink
