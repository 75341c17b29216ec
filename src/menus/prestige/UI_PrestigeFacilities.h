#pragma once

#include "foundation/Singleton.h"

namespace plink {

class BuyButton;
class Image;
class UI_TextmeshWithUnderlay;
struct FacilityData;

// The panel that shows one facility's prestige ability and sells its levels for Sparks. It stays open after a purchase.
class UI_PrestigeFacilities : public Singleton<UI_PrestigeFacilities> {
public:
    static void Build(SceneObject& root);

    // A facility without an ability is ignored.
    void SetupFacilityData(const FacilityData& facData);
    void HandleUpgradeButtonClicked();

private:
    void OnStart() override;
    void OnDestroy() override;

    // Follows the Sparks held.
    void EvaluateButtonState();

    using Label = Handle<UI_TextmeshWithUnderlay>;

    Label m_AbilityNameText, m_AbilityDescriptionText, m_SparksText;
    Label m_FacilityNameText, m_LevelText, m_ProductionText, m_BenefitText;
    Handle<Image> m_FacilityIcon;
    Handle<BuyButton> m_UpgradeButton;

    const FacilityData* m_FacilityData = nullptr;
};

} // namespace plink
