/*
 * Walks through the HQ, facilities and prestige menus on a small screen and checks the texts after
 * each step. The steps build on one another, since each starts from the menu and progress the last
 * one left. The whole walk is repeated for four languages.
 */
#include "foundation/text/LanguageEnum.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/HudTest.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink {
namespace {

class HQMenusLayoutTest : public HudTest, public testing::WithParamInterface<LanguageEnum> {
protected:
    // The trace names the step that failed, and the wait lets the menus settle before their texts
    // are measured.
    void CheckAfter(const std::string& script) {
        SCOPED_TRACE(script);
        Play(script + "\n wait 1\n check-texts");
    }
};

// The lowest screen has the least room.
TEST_P(HQMenusLayoutTest, EveryTextFitsItsBox) {
    const std::string toListEnd = "fling 0.4 0.86 0.4 0.6";
    PlayerPreferenceInterface::Instance()->SetLanguagePref(GetParam());
    Play("size 540x720\n give hq 60\n give rudar 1E+7\n give sparks 50");
    CheckAfter("tap MenuArrow");
    CheckAfter("drag 0.4 0.86 0.4 0.55");
    CheckAfter(toListEnd);
    CheckAfter("tap TabFacilities\n tap PLK_FAC_CAVE_Bar/Buy");
    CheckAfter("tap Ability");
    CheckAfter("back\n tap TabPrestigeShop\n tap HQSkins\n tap ISLANDHEADSKIN_SCARF/Buy\n tap Confirm");
    CheckAfter("tap NewIslands");
    CheckAfter("give hq 420\n tap MenuArrow\n wait 0.5\n tap Prestige");
    CheckAfter("tap Confirm\n restart\n begin\n tap MenuArrow\n wait 0.5\n" + toListEnd);
    CheckAfter("tap TabFacilities\n" + toListEnd);
}

// The last argument names each run after its language, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Languages, HQMenusLayoutTest,
                         testing::Values(LanguageEnum::EN, LanguageEnum::JA, LanguageEnum::ZH, LanguageEnum::ID),
                         [](const auto& test) { return NameOf(test.param); });

} // namespace
} // namespace plink
