/*
 * Checks that the privacy popup keeps the game from starting until its terms are accepted, and
 * that the Korean form asks for two consents. The first test goes through the real start of the
 * game with restarts, while the second builds the popup on the canvas by itself.
 */
#include "screens/notices/UI_PrivacyPolicy.h"

#include "engine/scene/Templates.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using UI_PrivacyPolicyTest = GameTest;

TEST_F(UI_PrivacyPolicyTest, HoldsTheGameBackUntilItIsAcceptedOnce) {
    m_Driver.Settings().web.privacyPolicy = "https://example.org/en";
    m_Driver.Settings().web.privacyPolicyJapanese = "https://example.org/ja";
    Play("wait 0.1");
    // The language is saved before the restart, so the popup comes up in Japanese and its link
    // must open the Japanese address.
    PlayerPreferenceInterface::Instance()->SetLanguagePref(LanguageEnum::JA);
    Play("restart\n wait 3\n check-texts\n tap PolicyLink");
    // Three seconds after the start the main scene must still be waiting for consent.
    EXPECT_FALSE(Scenes::IsLoaded("MainScene"));
    EXPECT_THAT(m_Driver.World().opened, testing::ElementsAre("https://example.org/ja"));
    // Accept has no effect until Agree is ticked. After the second restart the popup stays away,
    // which shows that the consent was saved.
    Play(R"(tap-while Accept
            see UI_PrivacyPolicy
            tap Agree
            tap Accept
            begin
            restart
            wait 0.1
            see-no UI_PrivacyPolicy)");
}

TEST_F(UI_PrivacyPolicyTest, TheKoreanFormNeedsBothBoxes) {
    Play("skip-tutorial");
    // The flag is set before the popup gets its first frame, so it starts out with the Korean
    // form.
    Instantiate("Popup", UI_PrivacyPolicy::Build, &UI_UICanvasScript::Instance()->Owner())
        .Get<UI_PrivacyPolicy>()
        ->m_KoreanBuild = true;
    // One ticked box is not enough: tapping Accept after AgreeTerms alone must leave the form
    // open, because AgreePolicy is tapped next.
    Play(R"(wait 0.3
            check-texts
            tap AgreeTerms
            tap-while Accept
            tap AgreePolicy
            tap Accept
            see-no KoreanForm)");
}

} // namespace
} // namespace plink
