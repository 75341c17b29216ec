/*
 * Writes a banner's name and count, and switches the objects that show whether it is selected or
 * can be pressed. SetClickable shows either the count or the "coming soon" text, so a change to
 * one has to keep the other in step.
 */
#include "hud/widgets/UI_CategoryBanner.h"

#include "hud/Neighbours.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {

using hud::Show;

namespace {

std::string CountText(const std::string& prefix, int have, int total) {
    // The text is empty only when both numbers are zero or less, and the prefix then goes too: 0
    // of 5 gives "0 / 5", while 0 of 0 gives nothing.
    return have <= 0 && total <= 0 ? "" : prefix + Strings::Format("{0} / {1}", have, total);
}

} // namespace

void UI_CategoryBanner::SetCategoryName(const std::string& categoryName) {
    m_CategoryEnum = categoryName;
    m_CategoryName->SetText(categoryName);
}

void UI_CategoryBanner::SetItemCount(int count) {
    m_ItemCount->SetText(count);
}

void UI_CategoryBanner::SetItemCount(int have, int total) {
    m_ItemCount->SetText(CountText("", have, total));
}

void UI_CategoryBanner::SetItemCount(const std::string& shortTitle, int have, int total) {
    m_ItemCount->SetText(CountText(shortTitle + " ", have, total));
}

void UI_CategoryBanner::SetCategorySelected(bool isActive) {
    isSelected = isActive;
    Show(m_SelectedSprite, isActive);
}

void UI_CategoryBanner::SetClickable(bool isClickable) {
    SetInteractable(isClickable);
    Show(m_DisableSprite, !isClickable);
    Show(m_ComingSoonText, !isClickable);
    Show(m_ItemCount, isClickable);
}

void UI_CategoryBanner::SetClickableWithoutComingSoonText(bool isClickable) {
    SetClickable(isClickable);
    // Has to follow SetClickable, which shows this text on a banner that cannot be pressed.
    Show(m_ComingSoonText, false);
}

} // namespace plink
