/*
 * Opens the item card for building, troop and seasonal shop rows and checks what it shows. Show
 * closes the open panels, opens a new card, fills it and lets frames run, so m_Card refers to the
 * latest card. The tests then read the card through that handle or through Play scripts.
 */
#include "hud/popups/UI_Popup_ItemInfo.h"

#include "economy/shops/SeasonalShopProductData.h"
#include "engine/ui/Image.h"
#include "hud/HudTest.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {
namespace {

class UI_Popup_ItemInfoTest : public HudTest {
protected:
    template <class Item>
    void Show(const Item& item) {
        Panels().DestroyAllPanel();
        m_Card = UI_Panel::Open<UI_Popup_ItemInfo>(PanelEnum::UI_Popup_ItemInfo);
        m_Card->Initialise(item);
        RunFrames();
    }
    // Takes the first row whose name contains the given part, so list order decides when several
    // match. A part that matches nothing fails the test with that part as the message.
    void ShowBuilding(std::string_view partOfId) {
        for (const BuildingUnlockData& building : BuildingDataManager::Instance()->m_UnlockData)
            if (building.m_TechnicalName.find(partOfId) != std::string::npos)
                return Show(building);
        FAIL() << partOfId;
    }
    std::string IconIn(std::string_view frame) const {
        return m_Card->Owner().FindBelow(frame)->Find("Icon")->Get<Image>()->GetPicture().Name();
    }

    Handle<UI_Popup_ItemInfo> m_Card;
};

TEST_F(UI_Popup_ItemInfoTest, EachKindOfItemShowsItsOwnIconsAndLines) {
    ShowBuilding("BUILD_TIKO_BARRACKS_ALL_01_1STAR");
    EXPECT_EQ(IconIn("Race"), "UI_ICON_TIKO");
    EXPECT_EQ(IconIn("Type"), "UI_ICON_BUILDINGTROOP");
    Play("see \"Unlock Troops\"\n see \"X2\"\n see-no SecondaryEffect");

    ShowBuilding("TOWER");
    EXPECT_EQ(IconIn("Race"), "UI_ICON_TOWER");
    Play("see \"Defends against pirates!\"\n see-no Unlocks");

    Show(SeasonalShopProductData{.m_ProductID = "TROOP_KOGG_01_1STAR"});
    EXPECT_EQ(IconIn("Race"), "UI_ICON_KOGG");
    Play("see \"X3\"\n see \"Tap Vazi Increase\"\n tap Body/Close\n expect panels \"\"");
}

TEST_F(UI_Popup_ItemInfoTest, EveryCardFitsTheShortestScreen) {
    Play("size 540x720");
    // The lambda is generic because building and troop rows are different types. The trace puts
    // the row's name into a failure message.
    const auto check = [&](const auto& item) {
        SCOPED_TRACE(item.m_TechnicalName);
        Show(item);
        Play("check-texts");
        EXPECT_LT(m_Card->Owner().Find("Frame")->GetWidget()->Size().y, 1340.0f);
    };
    std::ranges::for_each(BuildingDataManager::Instance()->m_UnlockData, check);
    std::ranges::for_each(TroopDataManager::Instance()->m_UnlockData, check);
}

} // namespace
} // namespace plink
