/*
 * Offers rewards for a finished quest chain and pays the chosen one. Build makes a hidden card for
 * each offer slot, and Init must follow to fill and show the cards that are in use. Pressing a
 * card records its index and unlocks the confirm button. Confirming checks the stored chain
 * status, grants the reward, advances the chain and closes the popup. The chain's status lives in
 * the preferences and not in the popup, so it outlasts any one popup.
 */
#include "screens/achievements/UI_QuestChainPopup.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "hud/widgets/AmountText.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/Neighbours.h"
#include "screens/shared/ChoiceCard.h"
#include "screens/shared/DialogParts.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using namespace achievements;

namespace {

// In the middle of the screen, with a particle for each coin or gem.
void Shower(const ObjectTemplate& effect, int amount) {
    // The amount caps the particles: a reward of 25 gems shows at most 25. If no object is
    // created, the effect is left out and the payment is not affected.
    if (SceneObject* shower = Instantiate(effect, &UI_UICanvasScript::Instance()->Owner()))
        shower->Get<ParticleSystem>()->m_Settings.maxParticles = amount;
}

} // namespace

void UI_QuestChainPopup::Build(SceneObject& root) {
    using namespace kit;
    auto& popup = root.Add<UI_QuestChainPopup>();
    const auto panel = screens::AddDialog(popup, "PLK_TUTORIAL_QUEST_REWARD");
    AddLabel({panel.body, "Description", At::Top(kFit)}, kHeading, Localised("QUEST_CHOOSE_REWARD"));

    Widget& offers = AddRow({panel.body, "Offers", At::Top(344)}, kWideGap);
    for (int index = 0; index < std::ssize(popup.m_Offers); ++index) {
        Offer& offer = popup.m_Offers[index];
        auto& card = ChoiceCard::Add({offers, "Offer" + std::to_string(index + 1)}, At::TopRight(80, 80).Inset(kGap));
        // The index is captured by value, because the loop variable no longer exists when the card
        // is pressed.
        card.OnClick({&popup, [&popup, index] { popup.SelectReward(index); }});
        offer.button = card;
        offer.icon = AddIcon({card, "Icon", At::Fill().Inset(kWideGap, kWideGap, kWideGap, 104)});
        offer.amountText = AddLabel({card, "Amount", At::Bottom(80).Inset(kWideGap)}, kTitle);
        card.SetActive(false);
    }

    popup.m_ConfirmButton = screens::AddMainButton(panel.body, "Confirm", "FILTER_BUTTON_CONFIRM");
    popup.m_ConfirmButton->OnClick({&popup, &UI_QuestChainPopup::ConfirmButtonPress});
}

void UI_QuestChainPopup::OnEnable() {
    PlayCue(&SoundMusicManager::PlayUIFacilityLevelUp);
}

// Fills slots 0 and 1. The array has a third slot, which gets no offer here, so its card stays
// inactive as Build left it.
void UI_QuestChainPopup::Init() {
    const Global_GameSettings& settings = Settings();
    SetOffer(0, {RewardTypeEnum::GEMS, settings.m_QuestChainRewardGems}, "UI/UIAssets/Shop/UI_Shop_GemPackage2");
    // The second offer depends on the season at the moment of opening. Its reward is stored in the
    // slot, so a season that ends while the popup is open does not change what is paid.
    if (hud::IsSeasonRunning())
        SetOffer(1, {RewardTypeEnum::SEASONALS, settings.m_QuestChainRewardSeasonal},
                 "UI/UIAssets/Shop/Season/SHOP_SEASONAL_" + NameOf(settings.m_CurrentSeason) + "_BUY_PACK01");
    else
        SetOffer(1, {RewardTypeEnum::RUDAR, settings.m_QuestChainRewardRudar}, "UI/UIAssets/UI_BOOST_ICON_2");
    // The selected index starts at -1, which is no slot, and at() would throw on it. Locking the
    // button until SelectReward has run keeps that index from being used.
    m_ConfirmButton->SetInteractable(false);
}

void UI_QuestChainPopup::SetOffer(int index, Reward reward, const std::string& icon) {
    Offer& offer = m_Offers[index];
    offer.reward = std::move(reward);
    offer.icon->SetPicture(icon);
    // The amount is read from the stored offer, because the parameter has been moved from by now.
    offer.amountText->SetText(AmountText(offer.reward.amount));
    offer.button->SetActive(true);
}

// The choice can be changed until it is confirmed: each press replaces the index and marks exactly
// one card as chosen.
void UI_QuestChainPopup::SelectReward(int buttonIndex) {
    m_SelectedRewardIndex = buttonIndex;
    m_ConfirmButton->SetInteractable(true);
    for (int index = 0; index < std::ssize(m_Offers); ++index)
        m_Offers[index].button->SetChosen(index == buttonIndex);
}

void UI_QuestChainPopup::ConfirmButtonPress() {
    // Two fingers can open two popups, or press twice in one frame; the chain pays once.
    // A reward that cannot be given leaves the chain's reward waiting.
    if (QuestChainStatus(Preferences().GetQuestChainStatus()) == QuestChainStatus::QUESTCHAIN_REWARD_READY &&
        Grant(m_Offers.at(m_SelectedRewardIndex).reward)) {
        PlayCue(&SoundMusicManager::PlayUISpawnFacility);
        // The next chain's length goes by this total.
        Preferences().SetQuestChainCompletedTotal(Preferences().GetQuestChainCompletedTotal() + 1);
        // Comes after the total has been raised, so that anything here that reads the total finds
        // the new value.
        Achievements().CollectQuestReward();
    }
    // The popup closes whether or not anything was paid. A second popup that finds the status no
    // longer ready just goes away.
    screens::Close(*this);
}

bool UI_QuestChainPopup::Grant(const Reward& reward) {
    RudarGenerationManager& income = *RudarGenerationManager::Instance();
    switch (reward.type) {
    case RewardTypeEnum::GEMS:
        Account().IncrementGems(reward.amount);
        Shower(TemplateDataManager::Instance()->m_FXGemBought, reward.amount);
        break;
    case RewardTypeEnum::SEASONALS:
        Account().IncrementSeasonalCurrency(reward.amount);
        Shower(TemplateDataManager::Instance()->m_FXCandyCaneBought, reward.amount);
        break;
    case RewardTypeEnum::RUDAR:
        // The amount is a multiplier on the current active rate, so the reward grows with the
        // player's income: at a rate of 50, an amount of 100 pays 5000 Rudar.
        income.IncrementRudar(income.GetFinalActiveRate() * PlinkNumber(reward.amount), true);
        break;
    case RewardTypeEnum::TROOPS:
        // The troop manager's answer is passed on, so a refused troop keeps ConfirmButtonPress
        // from advancing the chain.
        return TroopDataManager::Instance()->GetRewardTroop(reward.id, reward.amount, true, true);
    case RewardTypeEnum::BUILDINGS:
        BuildingDataManager::Instance()->GetRewardBuilding(reward.id, reward.amount, true);
        break;
    case RewardTypeEnum::NONE:
        break;
    }
    return true;
}

} // namespace plink
