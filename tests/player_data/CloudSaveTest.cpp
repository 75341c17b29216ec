/*
 * Checks when a change to the account goes up to the cloud, how a refused or unanswered upload is
 * tried again, and how database records and sign-ins behave. The tests mostly change the account,
 * let game time pass, and then count entries in the sandbox's request log or read back what the
 * cloud holds. Because timing is judged from that log, requests made by a start have to be cleared
 * from it wherever they would spoil a count. The back-off tests at the end share the fixture and
 * turn the log into a list of waits between uploads.
 */
#include "engine/core/Clock.h"
#include "player_data/PlayerDataTest.h"
#include "player_data/cloud/Authentication.h"
#include "player_data/cloud/SocialStructure.h"

namespace plink {
namespace {

using Table = PlinkTable::TableEnum;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class CloudSaveTest : public PlayerDataTest {
protected:
    // Starting with a cloud account makes requests of its own. They are dropped here so that the
    // counts in the tests begin at zero.
    CloudSaveTest() {
        StartWithCloudAccount();
        m_Sandbox.cloudRequests.clear();
    }
    static std::string CloudBoosts() { return ReadObject("users/" + Account().GetUID() + "/boost.txt").text; }
};

// Each change starts the five-second wait afresh, so changes two seconds apart never let it run
// out. The checks fall 4.5 and 5.5 seconds after the last change, on either side of the limit, and
// the one upload carries the last level, 30.
TEST_F(CloudSaveTest, ABurstOfChangesIsOneUploadFiveSecondsAfterTheLast) {
    for (int level = 1; level <= 30; ++level) {
        Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, level);
        Pass(2);
    }
    Pass(2.5);
    EXPECT_EQ(CountRequests("boost.txt"), 0);
    Pass(1);
    EXPECT_EQ(CountRequests("boost.txt"), 1);
    EXPECT_THAT(CloudBoosts(), StartsWith("BOOST_AUTOTAP 0 30 "));
}

// The same change is made after a break of 200 seconds and after one of 300. Only after the longer
// one is it uploaded within a second instead of waiting for further changes.
TEST_F(CloudSaveTest, TheFirstChangeAfterALongBreakGoesOutAtOnce) {
    for (const auto& [breakSeconds, uploads] : {std::pair{200, 0}, {300, 1}}) {
        ASSERT_TRUE(PassUntil(IsSynchronised));
        Clock::Advance(breakSeconds);
        Start();
        ASSERT_TRUE(PassUntil(IsSynchronised));
        // The start and its synchronising may have uploaded boosts themselves, which must not
        // count as the upload of the change below.
        m_Sandbox.cloudRequests.clear();
        Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 1);
        Pass(1);
        EXPECT_EQ(CountRequests("boost.txt"), uploads);
    }
}

// Rudar changes every second for 620 seconds, yet only the two five-minute intervals that fit,
// near 300 and 600 seconds, bring an upload. A change of gems does not wait for the third.
TEST_F(CloudSaveTest, RudarAloneIsUploadedEveryFiveMinutesAndGemsWithinSeconds) {
    const std::string upload = "put users/" + Account().GetUID() + "/uad.txt";
    for (int second = 0; second < 620; ++second) {
        Account().SetRudar(PlinkNumber(second));
        Pass(1);
    }
    EXPECT_EQ(CountRequests(upload), 2);

    Account().SetGems(8);
    Pass(6);
    EXPECT_EQ(CountRequests(upload), 3);
    EXPECT_EQ(Account().m_LastSaveUserData.m_Gems, 8);
    // The upload that the gems hurried takes the whole user file along, so the last rudar value of
    // the loop, 619, is saved with it.
    EXPECT_EQ(Account().m_LastSaveUserData.m_Rudar, 619);
}

// The user file changes every second while the island earns. A change that comes while its upload is under way is not
// in that upload: it waits, noted on the device, for the next interval, and neither hurries that nor is dropped. Each
// upload brings the cloud up to when it began.
TEST_F(CloudSaveTest, AChangeThatOvertakesAnUploadGoesWithTheNextInterval) {
    const std::string upload = "put users/" + Account().GetUID() + "/uad.txt";
    const CloudSave& user = Gateway().GetCloudSave(SaveFileType::USER);
    // Stops at the first frame that finds the upload under way, because the next change has to
    // fall inside it. With 30 frames to a second, rudar changes once a second, and the test gives
    // up after 400 seconds.
    for (int frame = 0; !user.IsUploading(); ++frame) {
        ASSERT_LT(frame, 400 * 30);
        if (frame % 30 == 0)
            Account().SetRudar(PlinkNumber(frame / 30));
        RunFrames();
    }
    // Read before the overtaking change, this is the count that the running upload stands for.
    // When it ends, the cloud must be at exactly this count and no further.
    const std::uint64_t held = user.GetChangeCount();
    Account().SetRudar(PlinkNumber(12345));
    ASSERT_TRUE(PassUntil([&] { return !user.IsUploading(); }));
    EXPECT_EQ(user.GetChangesInCloud(), held);
    EXPECT_LT(user.GetChangesInCloud(), user.GetChangeCount());
    EXPECT_TRUE(Preferences().IsCloudSavePending(SaveFileType::USER));
    EXPECT_NE(Account().m_LastSaveUserData.m_Rudar, 12345);

    // At 290 seconds the next interval has not yet run out, so a second upload by now would mean
    // that the overtaking change had hurried it. The 20 seconds after that leave room for the
    // interval to end and the upload to finish.
    Pass(290);
    EXPECT_EQ(CountRequests(upload), 1);
    ASSERT_TRUE(PassUntil([&] { return CountRequests(upload) == 2 && !user.IsUploading(); }, 20.0));
    EXPECT_EQ(user.GetChangesInCloud(), user.GetChangeCount());
    EXPECT_FALSE(Preferences().IsCloudSavePending(SaveFileType::USER));
    EXPECT_EQ(Account().m_LastSaveUserData.m_Rudar, 12345);
}

// The pause is lifted while the network is down, so from then on only the network holds the upload
// back. At 55 seconds after its return nothing has been sent, and at 67 the minute is over and the
// gems have gone up once.
TEST_F(CloudSaveTest, UploadsWaitWhilePausedAndForAMinuteAfterTheNetworkHasGone) {
    Account().SetPauseCloudSave(true);
    Account().SetGems(8);
    Pass(30);
    m_Sandbox.online = false;
    Pass(4);
    Account().SetPauseCloudSave(false);
    Pass(1);
    m_Sandbox.online = true;
    Pass(55);
    EXPECT_THAT(m_Sandbox.cloudRequests, IsEmpty());
    Pass(12);
    EXPECT_EQ(CountRequests("uad.txt"), 1);
}

TEST_F(CloudSaveTest, AFailedUploadIsRepeatedAndDoesNotCountAsTheLastSave) {
    FailRequest(1);
    Account().SetGems(8);
    Pass(6);
    EXPECT_EQ(CountRequests("uad.txt"), 1);
    // The account began with 71 gems. The last save stays at that figure until an upload succeeds,
    // which the repeat does within the next six seconds.
    EXPECT_EQ(Account().m_LastSaveUserData.m_Gems, 71);
    Pass(6);
    EXPECT_EQ(Account().m_LastSaveUserData.m_Gems, 8);
}

// The first upload starts about 5 seconds in and its answer is lost, so it still counts as under
// way at 18 seconds, although a newer change waits and the clock has gone back an hour. By 28
// seconds it has been given up and level 2 has followed.
TEST_F(CloudSaveTest, AKindIsNotUploadedTwiceAtOnceWhateverTheClockDoes) {
    FailRequest(1, CloudFault::Kind::LoseAnswer);
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 1);
    Pass(6);
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 2);
    Clock::Advance(-3600);
    Pass(12);
    EXPECT_EQ(CountRequests("boost.txt"), 1);
    Pass(10);
    EXPECT_THAT(CloudBoosts(), StartsWith("BOOST_AUTOTAP 0 2 "));
}

TEST_F(CloudSaveTest, WhatARunLeftUnsentGoesOutInTheNext) {
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 9);
    Account().SetRudar(PlinkNumber(77));
    // Restarts before any time has passed, so neither change can have been uploaded by the first
    // run. The troops did not change and must not go up with them.
    Start();
    ASSERT_TRUE(PassUntil(IsSynchronised));
    EXPECT_EQ(CountRequests("troops.txt"), 0);
    EXPECT_EQ(CloudProgress(Account().GetUID()), LocalProgress());
}

TEST_F(CloudSaveTest, NothingIsUploadedWithoutAnIdOrFromAPermanentlyOfflineDevice) {
    Object owner;
    int failures = 0;
    // Tries three kinds of upload for one id and adds up the failures reported. The answer may
    // only come on a later frame, never inside the call, so the count is compared once before the
    // frames run.
    const auto upload = [&](const std::string& uid) {
        const Callback<bool> count(&owner, [&](bool isSuccess) { failures += !isSuccess; });
        const int before = failures;
        Gateway().UploadObject(SaveFileType::BOOST, uid, "x", count);
        Gateway().UploadSeasonalCurrencyData(CurrentSeason::EASTER, uid, "0", count);
        Gateway().UploadMail(uid, "[]", count);
        // A refusal is an answer like any other.
        EXPECT_EQ(failures, before) << uid;
        RunFrames();
    };
    for (const char* uid : {"", "-1", "AB1/../AB2"})
        upload(uid);
    Account().SetPermanentOffline(true);
    upload("AB1");
    // Three unusable ids and one attempt while permanently offline, with three uploads each, make
    // 12 refusals. The later upload that is allowed must leave the number at 12.
    EXPECT_EQ(failures, 12);
    EXPECT_THAT(m_Sandbox.cloudRequests, IsEmpty());

    Account().SetPermanentOffline(false);
    upload("AB1");
    EXPECT_EQ(failures, 12);
    EXPECT_THAT(
        m_Sandbox.cloudRequests,
        ElementsAre("put users/AB1/boost.txt", "put users/AB1/seasonalcurrency_EASTER.txt", "put mails/mail_AB1.txt"));
}

TEST_F(CloudSaveTest, TheDatabaseKeepsRecordsAtTheirPaths) {
    Object owner;
    CloudRead read;
    const Database::ProcessData keep(&owner, [&](const CloudRead& answer) { read = answer; });
    const std::string uid = Account().GetUID();

    Gateway().UpdateSocialData(SocialNetworkEnum::FACEBOOK, "12", SaveSocialLink{"FACEBOOK", "12", "d", uid, 5});
    // An update merges into the record: the new udid is there afterwards, and so is lv 41, which
    // the update does not mention. The two pushes below add an entry each and do not replace one
    // another.
    Gateway().UpdateData(Table::USER, uid, {{"udid", "other"}});
    Gateway().PushData(Table::MAIL, uid, {{"n", 1}});
    Gateway().PushData(Table::MAIL, uid, {{"n", 2}});
    Gateway().GetSocialData(SocialNetworkEnum::FACEBOOK, "12", keep);
    RunFrames();
    EXPECT_EQ(SocialStructure::FromJson(read.text).value().uid, uid);
    EXPECT_EQ(ReadNode({"LIV", "SCL", "FACEBOOK_12", "timestamp"}).text, "5");
    EXPECT_THAT(ReadNode({"LIV", "USR", uid}).text, AllOf(HasSubstr(R"("udid":"other")"), HasSubstr(R"("lv":41)")));
    EXPECT_THAT(ReadNode({"LIV", "ML", uid}).text, AllOf(HasSubstr(R"({"n":1})"), HasSubstr(R"({"n":2})")));

    WriteNode({"LIV", "LGN", "number"}, "17");
    Gateway().GetLoginData("number", keep);
    RunFrames();
    EXPECT_EQ(read.text, "17");
    Gateway().GetLoginData("nobody", keep);
    RunFrames();
    EXPECT_TRUE(read.IsMissing());
    // COUNT names no table, so the call is turned down by its return value.
    EXPECT_FALSE(Database::Instance()->UpdateData(Table::COUNT, eHost::PRODUCTION, uid, {{"n", 1}}, {}));
}

TEST_F(CloudSaveTest, TheFurtherAccountOperationsFollowTheSignedInAccount) {
    Authentication& auth = *Gateway().m_Auth;
    Object owner;
    std::string signedUp;
    auth.SignupEmail("mo@example.com", "password", {&owner, [&](const std::string& id, eHost) { signedUp = id; }});
    RunFrames(2);
    ASSERT_FALSE(signedUp.empty());
    EXPECT_EQ(Preferences().GetAuthentication(), signedUp);

    auth.SignOut();
    EXPECT_FALSE(auth.GetCurrentUser());
    auth.LoginEmail("mo@example.com", "password", {});
    RunFrames(2);
    EXPECT_EQ(auth.GetCurrentUser().value().id, signedUp);
    auth.DeleteUserAsync();
    RunFrames(2);
    EXPECT_FALSE(auth.GetCurrentUser());
}

using SignInTest = PlayerDataTest;

TEST_F(SignInTest, EachEnvironmentHasItsRootItsMarkerAndItsBucket) {
    m_Deployment.development.accessCode = "devCode123";
    m_Deployment.production.accessCode = "livCode456";
    struct Case {
        const char *environment, *marker, *root;
        bool getsId;
    };
    // LOCAL shares its marker with DEVELOPMENT and its root with PRODUCTION. It is also the one
    // case that is not synchronised within the 20 seconds, though it still writes its marker and
    // asks for its device link.
    for (const Case& test : {Case{"DEVELOPMENT", "devCode123", "DEV", true},
                             {"LOCAL", "devCode123", "LIV", false},
                             {"SANDBOX", "devCode123", "LIV", true},
                             {"PRODUCTION", "livCode456", "LIV", true}}) {
        SCOPED_TRACE(test.environment);
        UseDevice(test.environment);
        m_Deployment.environment = test.environment;
        Start();
        EXPECT_EQ(PassUntil(IsSynchronised, 20), test.getsId);
        EXPECT_EQ(Account().GetUID().ends_with("DEV"), test.root == std::string("DEV"));
        EXPECT_EQ(ReadNode({test.marker, Database::Instance()->GetAuthId()}).text, "true");
        EXPECT_GT(CountRequests(std::string(test.root) + "/UDID/" + Account().GetCurrentUdid()), 0);
    }
}

TEST_F(SignInTest, AFailedMarkerIsWrittenAgainAndItsErrorTellsNoSecret) {
    m_Deployment.production.accessCode = "livCode456";
    Start();
    Pass(4);
    const auto marker = std::ranges::find_if(
        m_Sandbox.cloudRequests, [](const std::string& request) { return request.starts_with("db-set livCode456"); });
    ASSERT_NE(marker, m_Sandbox.cloudRequests.end());
    // The log is indexed from 0 and FailRequest counts from 1. The position only fits if the
    // second start makes the same requests in the same order as the first.
    const int position = static_cast<int>(marker - m_Sandbox.cloudRequests.begin()) + 1;

    FailRequest(position);
    Start();
    Pass(4);
    EXPECT_FALSE(Gateway().IsDatabaseReady());
    Pass(4);
    EXPECT_TRUE(Gateway().IsDatabaseReady());
    // The marker's path consists of the access code and the authentication id, so an error that
    // quoted the path would give away both.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("[SetAuthentication] DB faulted!"), Not(HasSubstr("livCode456")),
                                  Not(HasSubstr(Database::Instance()->GetAuthId())))));
}

} // namespace
} // namespace plink

namespace plink {
namespace {

// The seconds between the tries of a boost upload while every request is refused, and after the refusals stop.
class CloudSaveBackOffTest : public CloudSaveTest {
protected:
    // Gives the waits before the next uploads, in whole seconds, the first counted from the call.
    // Time moves in quarter seconds, and the limit of 3000 seconds ends the loop with a shorter
    // list if uploads stop coming.
    std::vector<double> UploadIntervals(int uploads, bool isRefused) {
        std::vector<double> intervals;
        double now = 0.0, last = 0.0;
        for (int count = CountRequests("boost.txt"); std::ssize(intervals) < uploads && now < 3000.0;) {
            if (isRefused)
                FailRequest(1);
            // A fault set by FailRequest(1) meets one request only, which is why it is set again
            // before each step while refusals are wanted.
            Pass(0.25);
            now += 0.25;
            if (CountRequests("boost.txt") > count) {
                ++count;
                intervals.push_back(std::round(now - last));
                last = now;
            }
        }
        return intervals;
    }
};

TEST_F(CloudSaveBackOffTest, TriesAgainLessOftenWhileRefusedAndAtOnceAfterASuccess) {
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 1);
    // The first try, 5 seconds after the change, and then each wait twice the last, up to five minutes.
    EXPECT_THAT(UploadIntervals(9, true), ElementsAre(5, 5, 10, 20, 40, 80, 160, 300, 300));
    // Refusals have stopped, but the wait of 300 seconds begun by the last one still has to run
    // out. Its success brings the next change back to 5 seconds.
    EXPECT_THAT(UploadIntervals(1, false), ElementsAre(300));
    EXPECT_THAT(CloudBoosts(), StartsWith("BOOST_AUTOTAP 0 1 "));
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 2);
    EXPECT_THAT(UploadIntervals(1, false), ElementsAre(5));

    // Offline, nothing is tried, and the waits do not grow.
    m_Sandbox.online = false;
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 3);
    Pass(400);
    m_Sandbox.online = true;
    // Long enough for the minute after an absent network, but far too short had the 400 seconds
    // offline lengthened the waits. The two waits of 5 below show that the back-off starts from
    // its beginning.
    Pass(70);
    EXPECT_THAT(CloudBoosts(), StartsWith("BOOST_AUTOTAP 0 3 "));
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 4);
    EXPECT_THAT(UploadIntervals(2, true), ElementsAre(5, 5));
}

// The cloud takes uploads again after a long refusal, while the player changes something every minute.
TEST_F(CloudSaveBackOffTest, ChangesWhileATryIsWaitingDoNotPutItOff) {
    Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 1);
    EXPECT_THAT(UploadIntervals(8, true), ElementsAre(5, 5, 10, 20, 40, 80, 160, 300));
    const int refused = CountRequests("boost.txt");
    int minutes = 0;
    // Ends with the first upload after the refusals. A wait of 300 seconds is five passes of 60,
    // or six if the upload falls just past the boundary; if each change put the try off, all ten
    // would go by.
    for (; minutes < 10 && CountRequests("boost.txt") == refused; ++minutes) {
        Account().SetBoostLevel(BoostType::BOOST_AUTOTAP, 2 + minutes);
        Pass(60);
    }
    // The wait that was running when the first of them came, of five minutes, and not a minute more.
    EXPECT_THAT(minutes, testing::AllOf(testing::Ge(5), testing::Le(6)));
    // The last level set was 2 plus the value of minutes before its final increment, hence 1 +
    // minutes now: after five passes, level 6.
    EXPECT_THAT(CloudBoosts(), StartsWith("BOOST_AUTOTAP 0 " + std::to_string(1 + minutes) + " "));
}

} // namespace
} // namespace plink
