/*
 * Adds the season's marks to a day once the shared Init has filled it in.
 */
#include "screens/calendar/UI_SeasonalCalendarRewards_Item.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace plink {

void UI_SeasonalCalendarRewards_Item::InitItem(RewardStatusEnum status, int day, int amount, const Picture& icon,
                                               RewardTypeEnum rewardType, bool extraDay) {
    // Must come first, since the label's text is extended below: the last day's label gets "++" at
    // its end.
    Init(status, day, amount, icon);
    if (extraDay)
        m_TextDay->SetText(m_TextDay->GetText() + "++");
    if (rewardType != RewardTypeEnum::SEASONALS)
        m_TitleRibbon->SetPicture("kit/ribbon_red");
    // Hides the amount too, as its label sits inside the backing.
    if (rewardType == RewardTypeEnum::TROOPS || rewardType == RewardTypeEnum::BUILDINGS)
        m_AmountTextBacking->Owner().SetActive(false);
}

} // namespace plink
