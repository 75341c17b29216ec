#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace plink {

class ChoiceCard;
class Image;
class Text;
class UI_Button;

// Lets the player choose the reward for a finished quest chain: Gems, or the season's currency, which outside a season
// is Rudar. Closing it without a choice leaves the reward waiting.
class UI_QuestChainPopup : public Component {
public:
    static void Build(SceneObject& root);

    void Init();
    void SelectReward(int buttonIndex);
    void ConfirmButtonPress();

private:
    struct Reward {
        RewardTypeEnum type = RewardTypeEnum::NONE;
        // Rudar count in taps.
        int amount = 0;
        // The troop or the building.
        std::string id = "-1";
    };

    // An offer without a reward stays hidden.
    struct Offer {
        Handle<ChoiceCard> button;
        Handle<Image> icon;
        Handle<Text> amountText;
        Reward reward;
    };

    void OnEnable() override;

    void SetOffer(int index, Reward reward, const std::string& icon);
    // False when the reward cannot be given.
    static bool Grant(const Reward& reward);

    std::array<Offer, 3> m_Offers;
    Handle<UI_Button> m_ConfirmButton;
    int m_SelectedRewardIndex = -1;
};

} // namespace plink
