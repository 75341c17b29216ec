/*
 * Drives social logins against an account in the cloud and checks three places that have to agree:
 * the record stored for the social id, the id kept in the preferences, and the session of the
 * platform. The tests go from a first link through stale records, failed requests and foreign
 * logins to expired sessions and a reload halfway. A refused or failed login has to leave the
 * existing link as it was.
 */
#include "services/social/SocialNetworkManager.h"

#include "screens/account/CloudAccountTest.h"

namespace plink {
namespace {

class SocialNetworkManagerTest : public CloudAccountTest {
protected:
    void SetUp() override { m_UserId = StartDevice("phone"); }
    static SocialNetworkManager& Social() { return *SocialNetworkManager::Instance(); }
    static std::string LinkedId() { return PlayerPreferenceInterface::Instance()->GetSocialLoginId(); }

    std::string m_UserId;
};

TEST_F(SocialNetworkManagerTest, AFirstLoginLinksTheAccountAndACancelledOneChangesNothing) {
    EXPECT_FALSE(Social().IsLoggedIn());
    Play("tap Settings");
    // An empty name stands for a login that the player cancels.
    LogInAs(std::nullopt);
    Play("see-no UI_Loading\n expect panels UI_Settings");
    EXPECT_FALSE(Social().IsLoggedIn());

    // The name contains a rich-text tag, which has to appear on the screen as plain characters.
    LogInAs("<color=red>Mina");
    Play("wait-for \"<color=red>Mina\"");
    const SocialStructure record = SocialRecord("<color=red>Mina");
    EXPECT_THAT(std::tie(record.stype, record.sid, record.udid, record.uid),
                testing::FieldsAre("FACEBOOK", LinkedId(), Account().GetCurrentUdid(), m_UserId));
    EXPECT_EQ(PlayerPreferenceInterface::Instance()->GetFBAccessToken(), Platform::Social().CurrentToken()->text);
}

TEST_F(SocialNetworkManagerTest, ARecordThatLeadsToNoSaveIsTakenOver) {
    for (const char* uid : {"-1", "AB404"}) {
        // Undoes the link that the round before made; otherwise the second id would be tried on an
        // account that is already linked.
        Account().UserSocialLogin(SocialNetworkEnum::NONE, kNoId);
        Social().Logout();
        WriteSocialRecord("Mina", "elsewhere", uid);
        LinkTo("Mina");
        EXPECT_EQ(SocialRecord("Mina").uid, m_UserId) << uid;
    }
}

TEST_F(SocialNetworkManagerTest, NoFailureOverwritesALink) {
    struct Case {
        const char* uid;
        int failedRequest;
    };
    // The record's read, the other account's read, the write, and an id that would change the object's key.
    for (const auto& [uid, failedRequest] : {Case{"AB404", 1}, {"AB404", 2}, {"AB404", 3}, {"../AB404", 0}}) {
        SCOPED_TRACE(failedRequest);
        WriteSocialRecord("Mina", "elsewhere", uid);
        Play("tap Settings");
        FailRequest(kRequestsOnResume + failedRequest);
        LogInAs("Mina");
        Play("wait-for \"Failed to link\"\n see-no UI_Loading\n tap OK");
        EXPECT_FALSE(Social().IsLoggedIn());
        EXPECT_EQ(SocialRecord("Mina").uid, uid);
        // Closes the settings, so that the next round opens them afresh.
        Play("back\n wait 10");
    }
}

TEST_F(SocialNetworkManagerTest, ALinkedAccountTakesAnotherLoginOnlyOnceItsRecordIsGone) {
    LinkTo("Mina");
    Play("tap Settings");
    Social().Logout();
    LogInAs("Ravi");
    Play("wait-for \"associated with a different\"\n tap OK");
    EXPECT_EQ(LinkedId(), SocialLogin::SocialIdOf("Mina"));
    LogInAs("Mina");
    Play("wait-for \"Mina\"\n expect panels UI_Settings");

    Social().Logout();
    // The account now names an id for which this test wrote no record, which frees it for another
    // login.
    Account().UserSocialLogin(SocialNetworkEnum::FACEBOOK, "123");
    const std::string object =
        "social/" + Connection::GetServerSocialFilename(SocialNetworkEnum::FACEBOOK, SocialLogin::SocialIdOf("Yuki"));
    // Yuki's object is the bare text AB1 and not a whole record, yet it has to count as another
    // account's. Ravi has no object and is accepted.
    EXPECT_TRUE(Await<bool>([&](auto& answer) { Connection::Instance()->UploadObject(object, "AB1", answer); }));
    LogInAs("Yuki");
    Play("wait-for \"associated with a different\"\n tap OK");
    LogInAs("Ravi");
    Play("wait-for \"Ravi\"");
    EXPECT_EQ(LinkedId(), SocialLogin::SocialIdOf("Ravi"));
}

TEST_F(SocialNetworkManagerTest, TheProfileIsCachedAndGraphErrorsRefreshOrEndTheSession) {
    LinkTo("Mina");
    const std::string token = Platform::Social().CurrentToken()->text;
    const SocialNetworkManager* manager = &Social();

    // The cache outlasts a reload, so the error waits for a query.
    Platform::Social().ScriptNextGraphError(SocialLogin::kTokenExpired);
    Play("away 130\n begin\n tap-while OK\n tap Settings\n see \"Mina\"\n back");
    EXPECT_EQ(&Social(), manager);
    EXPECT_EQ(Platform::Social().CurrentToken()->text, token);

    // By now the cached profile is too old, so opening the settings queries again and meets the
    // error scripted before the reload. The token is replaced and the profile still shows.
    Play("wait 300");
    Play("tap Settings\n see UI_Settings/Profile\n back");
    EXPECT_NE(Platform::Social().CurrentToken()->text, token);

    Play("wait 301");
    // This error ends the session instead, but the link in the preferences has to outlast it.
    Platform::Social().ScriptNextGraphError(SocialLogin::kNotLoggedIn);
    Play("tap Settings\n see Connect");
    EXPECT_FALSE(Platform::Social().IsLoggedIn());
    EXPECT_EQ(LinkedId(), SocialLogin::SocialIdOf("Mina"));
}

TEST_F(SocialNetworkManagerTest, AReloadInTheMiddleOfALoginEndsIt) {
    Play("tap Settings");
    // The time-out keeps the login waiting while the game reloads. The 20 seconds afterwards leave
    // room for a late failure message, which must not appear.
    FailRequest(kRequestsOnResume + 1, CloudFault::Kind::TimeOut);
    LogInAs("Mina");
    Play("away 130\n begin\n wait 20\n see-no \"Failed to link\"");
    EXPECT_FALSE(Social().IsLoggedIn());
}

} // namespace
} // namespace plink
