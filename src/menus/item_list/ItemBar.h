#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace plink {

class BuyButton;
class Image;
class OwnedItems;
class PlinkNumber;
class UI_TextmeshWithUnderlay;

// One bar of an ItemList: an item's icon and name, how many of it the player has, and a buy button that shows the price
// or what must be done first. The button can always be pressed, and says why when it refuses. Pressing the rest of the
// bar opens the item's card.
class ItemBar : public Component {
public:
    // Follows the player's counts, unlocks and Rudar.
    void UpdateUI();
    // For the tutorial: it is unlocked, and the player has more than its price.
    bool IsWorthPointingAt() const;

    const std::string& TechnicalName() const { return m_TechnicalName; }
    SceneObject& PurchaseButton() const;

protected:
    // What keeps an item from being bought, in the player's language.
    struct Lock {
        std::string requirement;
        std::string buttonText;
        std::string refusal;
    };

    ItemBar(const OwnedItems& items, std::string_view buyTextId) : m_Items(items), m_BuyTextId(buyTextId) {}

    virtual const PlinkNumber& Price() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual std::optional<Lock> FindLock() const = 0;

    // Lays the bar out on its own object.
    void BuildRow(Callback<> buy, Callback<> showInfo);
    void ShowItem(const std::string& techName);
    // For a press of the buy button. Tells the player what is lacking, if anything is.
    bool CheckOffer() const;
    // True, with a message, when the player has less than the price.
    bool RefuseIfTooDear() const;

private:
    const OwnedItems& m_Items;
    std::string_view m_BuyTextId;
    std::string m_TechnicalName;

    Handle<Image> m_Icon;
    Handle<UI_TextmeshWithUnderlay> m_NameText, m_OwnedText, m_RequirementText;
    Handle<BuyButton> m_Buy;
};

} // namespace plink
