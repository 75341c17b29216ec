/*
 * Shows a reward as a price tag whose icon and amount Add stores, so that Init can fill them in
 * later.
 */
#include "screens/achievements/UI_RewardItem.h"

#include "engine/ui/kit/Kit.h"
#include "hud/widgets/AmountText.h"

namespace plink {

UI_RewardItem& UI_RewardItem::Add(const kit::Spot& spot) {
    const kit::PriceTag tag = kit::AddPriceTag(spot, kit::kRudarIcon, {}, kit::kTitle);
    auto& item = tag.row.Owner().Add<UI_RewardItem>();
    item.m_RewardIcon = tag.icon;
    item.m_RewardText = tag.amount;
    return item;
}

// The flag only picks the icon: Rudar when true, Gems when false.
void UI_RewardItem::Init(bool isVazi, int rewardAmount) {
    m_RewardIcon->SetPicture(isVazi ? kit::kRudarIcon : kit::kGemIcon);
    m_RewardText->SetText(AmountText(rewardAmount));
}

} // namespace plink
