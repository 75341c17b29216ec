#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class BuyButton;
class Image;
class Picture;
class UI_TextmeshWithUnderlay;
struct IslandHeadSkinData;
struct IslandSkinData;

// One skin of the prestige shop, for the island or for the HQ's head. It is the current skin, or unlocked and free to
// put on, or for sale. Each skin bought doubles the price of the others of its kind.
class UI_PrestigeShopButton : public Component {
public:
    static void Build(SceneObject& root);

    void Init(const IslandSkinData& skin);
    void Init(const IslandHeadSkinData& skin);
    // Works out the button's face, its price and what pressing it does.
    void EvaluateButtonText();

private:
    // What differs between skins of the island and skins of the head.
    struct Kind;

    void OnCreate() override;
    void OnDestroy() override;

    void Offer(const Kind& kind, int skin, int unlockCost, const std::string& textStem, const Picture& picture);
    void PurchaseConfirmation();
    void Purchase();
    void SetSkin();
    // Tells the player when the Sparks are short.
    bool CheckSparks() const;

    Handle<UI_TextmeshWithUnderlay> m_ButtonTitleTxt, m_CostTxt;
    Handle<Image> m_IconImage, m_CurrencyIcon;
    Handle<BuyButton> m_PurchaseBtn;

    const Kind* m_Kind = nullptr;
    // Its value in the kind's enumeration.
    int m_Skin = 0;
    std::string m_Name;
    // In Sparks: before the doubling, and as last worked out.
    int m_UnlockCost = 0;
    int m_Cost = 0;
};

} // namespace plink
