/*
 * Checks how the template registry gets from a name to a template or a picture. The tests register
 * the templates and picture sources themselves, and the name of the picture that comes back tells
 * where it was found.
 */
#include "foundation/templates/TemplateDataManager.h"

#include "engine/assets/Pictures.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

class TemplateDataManagerTest : public EngineTest {
protected:
    // Makes every name below the folder a picture of that name, with the tag in front.
    static void OfferPictures(const char* folder, std::string tag = "") {
        Pictures::AddSource(folder, [tag](std::string_view name) {
            return Picture(tag + std::string(name), {1, 1}, {});
        });
    }

    TemplateDataManager& m_Registry = NewObject().Add<TemplateDataManager>();
};

TEST_F(TemplateDataManagerTest, TheBeginningOfANameChoosesItsFolder) {
    for (const char* path : {"Troops/TROOP_A", "PLK_PLK/Troops/PLK_TROOP_B", "Troops/troop_c", "Buildings/BUILD_A",
                             "PLK_PLK/Buildings/PLK_BUILD_B"})
        Templates::Register(path, [](SceneObject&) {});
    EXPECT_TRUE(m_Registry.GetTroopTemplate("TROOP_A"));
    EXPECT_TRUE(m_Registry.GetTroopTemplate("PLK_TROOP_B"));
    EXPECT_TRUE(m_Registry.GetBuildingTemplate("BUILD_A"));
    EXPECT_TRUE(m_Registry.GetBuildingTemplate("PLK_BUILD_B"));
    // This template is registered, so the refusal comes from the beginning of the name, which must
    // match in upper case.
    EXPECT_FALSE(m_Registry.GetTroopTemplate("troop_c"));
    // A path that climbs out to a registered building does not begin like a troop and finds
    // nothing.
    EXPECT_FALSE(m_Registry.GetTroopTemplate("../../Buildings/BUILD_A"));
}

TEST_F(TemplateDataManagerTest, ARewardsTypeChoosesItsIcon) {
    // Both folders answer to whatever name they are asked for, so only the tag shows which of them
    // was used.
    OfferPictures("UI/UIAssets/UnitIcons/", "troop ");
    OfferPictures("UI/UIAssets/BuildingIcons/", "building ");
    m_Registry.m_GemsImage = Picture("gems", {1, 1}, {});
    EXPECT_EQ(m_Registry.GetIconSprite(RewardTypeEnum::TROOPS, "X").Name(), "troop X");
    EXPECT_EQ(m_Registry.GetIconSprite(RewardTypeEnum::BUILDINGS, "X").Name(), "building X");
    EXPECT_EQ(m_Registry.GetIconSprite(RewardTypeEnum::GEMS, "X").Name(), "gems");
    EXPECT_FALSE(m_Registry.GetIconSprite(RewardTypeEnum::NONE, "X"));
}

TEST_F(TemplateDataManagerTest, AnAchievementIconAlsoServesTheBeginningsOfItsName) {
    OfferPictures("UI/UIAssets/");
    // The order matters: ABCD is fetched first and then also serves ABC, although the source would
    // offer a picture of that name. ABCDE is longer than ABCD, so it gets its own.
    EXPECT_EQ(m_Registry.GetAchievementIconSpriteWithName("ABCD").Name(), "ABCD");
    EXPECT_EQ(m_Registry.GetAchievementIconSpriteWithName("ABC").Name(), "ABCD");
    EXPECT_EQ(m_Registry.GetAchievementIconSpriteWithName("ABCDE").Name(), "ABCDE");
}

} // namespace
} // namespace plink
