#pragma once

#include "engine/ui/Button.h"

namespace plink {

class UI_TextmeshWithUnderlay;

// A button that stands for a category of items, with its name and how many of them the player has.
class UI_CategoryBanner : public Button {
public:
    void SetCategoryName(const std::string& categoryName);
    void SetItemCount(int count);
    // Both show nothing when there is nothing to have.
    void SetItemCount(int have, int total);
    void SetItemCount(const std::string& shortTitle, int have, int total);
    void SetCategorySelected(bool isActive);
    // One that cannot be pressed is covered, and says "coming soon" in place of its count.
    void SetClickable(bool isClickable);
    void SetClickableWithoutComingSoonText(bool isClickable);

    std::string m_CategoryEnum;
    Handle<UI_TextmeshWithUnderlay> m_CategoryName, m_ItemCount, m_ComingSoonText;
    Handle<SceneObject> m_SelectedSprite;
    Handle<Image> m_DisableSprite;
    bool isSelected = false;
};

} // namespace plink
