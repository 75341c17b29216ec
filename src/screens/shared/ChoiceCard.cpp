/*
 * Makes a pressable card whose backing and tick change together to show whether it is chosen.
 */
#include "screens/shared/ChoiceCard.h"

#include "engine/ui/kit/Kit.h"

namespace plink {

using namespace kit;

ChoiceCard& ChoiceCard::Add(const Spot& spot, const Placement& tick) {
    auto& card = MakePressable<ChoiceCard>(AddCard(spot));
    card.iconImage = AddIcon({card, "Tick", tick.Floating()}, kCheckIcon);
    AddPopIn(card.iconImage->Owner());
    // Hides the tick from the start. SetChosen uses iconImage, so the icon has to exist by now.
    card.SetChosen(false);
    return card;
}

void ChoiceCard::SetChosen(bool isChosen) {
    ChangeBackingSprite(PictureOf(isChosen ? Surface::Highlight : Surface::Card));
    iconImage->Owner().SetActive(isChosen);
}

} // namespace plink
