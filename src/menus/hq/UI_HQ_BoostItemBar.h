#pragma once

#include "economy/boosts/BoostType.h"
#include "engine/scene/Component.h"

#include <string>

namespace plink {

class BoostController;
class BoostDataContainer;
class BuyButton;
class Image;
class UI_TextmeshWithUnderlay;

// One boost in the HQ tab. Its icon starts the boost and shows its countdown, and its button buys the next level with
// Gems. It also celebrates the moment at which the HQ unlocks the boost, whether or not the tab is shown.
class UI_HQ_BoostItemBar : public Component {
public:
    static void Build(SceneObject& root);

    void Initialise(BoostController& boostData);
    BoostType GetBoostType() const { return m_BoostType; }
    int GetBoostUnlockLevel() const;

    void UpdateUI();
    // The Gems held play no part in the colours.
    void EvaluateActivateButton();
    void UpgradeBoostConfirmation();
    void OnBoostIconClicked();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void HandleUpgradeClick();
    void InsufficientGemsPopup();
    void HandleDataChanged();
    void HandleBoostPrestige();
    void AnnounceUnlock();

    int Level() const;
    bool IsMaxed() const;
    std::string NameText() const;
    std::string DescriptionAt(int level) const;

    Handle<UI_TextmeshWithUnderlay> m_LevelText, m_NameText, m_DescriptionText;
    Handle<UI_TextmeshWithUnderlay> m_BoostLevelUpConditionText, m_CostOnButtonText, m_TimerText;
    Handle<BuyButton> m_UpgradeButton;
    Handle<Image> m_BoostIcon;
    Handle<SceneObject> m_TimerBacking;

    Handle<BoostController> m_BoostData;
    Handle<BoostDataContainer> m_BoostDataContainer;
    BoostType m_BoostType = BoostType::BOOST_AUTOTAP;
    // Follows the HQ level until that has reached the unlock level.
    int m_PreviousHQLevel = 0;
};

} // namespace plink
