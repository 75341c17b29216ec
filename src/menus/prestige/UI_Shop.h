#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

#include <array>

namespace plink {

class ScrollView;
class UI_Button;
class UI_TextmeshWithUnderlay;

// The prestige shop, the last tab of the bottom menu: skins for the HQ and the island, bought with Sparks. It is filled
// when it is first shown.
class UI_Shop : public Component {
public:
    enum Tab : int { kHQSkins, kIslandSkins, kNewIslands, kTabCount };

    // Fills the menu's page.
    static UI_Shop& Build(SceneObject& page);

    void OnSelectTab(int index);

private:
    void OnEnable() override;

    void ResetTabs();
    void ShowTabContent(int selectedTab);
    void PopulateHQSkinTab();
    void PopulateIslandSkinTab();
    // Returns the height of the content.
    template <class Skins>
    float Populate(SceneObject& content, const Skins& skins);

    std::array<Handle<UI_Button>, kTabCount> m_PrestigeShopTabButtons;
    Handle<SceneObject> m_HQSkinsContent, m_IslandSkinsContent, m_NewIslandsContent;
    Handle<UI_TextmeshWithUnderlay> m_HQSkinsComingSoonText, m_NewIslandsComingSoonText;
    Handle<ScrollView> m_ScrollRect;
    ObjectTemplate m_PrestigeShopButton;

    float m_HQSkinContentHeight = 0.0f;
    float m_IslandSkinContentHeight = 0.0f;
    float m_FloatingIslandContentHeight = 0.0f;
    int m_CurrentSelectedIndex = -1;
    bool m_UIShopInitialised = false;
};

} // namespace plink
