/*
 * Holds the embedded cloud and the networked one to the same behaviour for stored objects, the
 * database tree and sign-in. A parameter picks the back end: for "Network" a local peer is started
 * and written into the deployment before Start, and for "Embedded" the deployment is left as it
 * is. A test calls the start helper for the part it needs and then talks to the cloud through the
 * fixture's calls. Calling Start again in the middle of a test stands for a new run of the game
 * against the same data.
 */
#include "CloudTest.h"
#include "support/DatabasePeer.h"
#include "support/S3rver.h"

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the game may rely on, whichever back end is behind the cloud.
class CloudContract : public CloudTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The engine has to go first. The peers are members of this class and would otherwise be
    // destroyed before the base class lets go of an engine that may still be using them.
    void TearDown() override { m_Engine.reset(); }

    void StartWithObjectStore() {
        if (GetParam() == "Network") {
            m_Store.emplace(Folder() / "store").Configure(m_Deployment);
            // Delivery reads straight from the store's udid folder, so what is put as
            // "udid/d1.txt" is delivered as "d1.txt".
            m_Deployment.contentDeliveryUrl = m_Store->Url() + "/production/udid/";
        }
        Start();
    }

    void StartWithDatabase() {
        if (GetParam() == "Network")
            m_Database.emplace().Configure(m_Deployment);
        Start();
    }

private:
    std::optional<S3rver> m_Store;
    std::optional<DatabasePeer> m_Database;
};

INSTANTIATE_TEST_SUITE_P(, CloudContract, ::testing::Values("Embedded", "Network"),
                         [](const auto& test) { return test.param; });

TEST_P(CloudContract, ObjectsAreFoundAsWrittenOrMissing) {
    StartWithObjectStore();
    EXPECT_TRUE(Get("users/1/uad.txt").IsMissing());
    // The texts cover characters outside ASCII and ones with a meaning in URLs, an empty object,
    // which must be found and not count as missing, and one too large for a small buffer.
    for (const std::string& text : {std::string("1 島 a&b=c\n"), std::string(), std::string(300'000, 'x')}) {
        EXPECT_EQ(Put("users/1/uad.txt", text).error, "");
        const CloudRead read = Get("users/1/uad.txt");
        EXPECT_TRUE(read.IsFound() && read.text == text) << read.error;
    }
    // The same key in another bucket must stay missing, so buckets do not share their objects.
    const ObjectStore otherBucket = Platform::GetCloud().OpenBucket(m_Deployment.development.player);
    EXPECT_TRUE(Ask<CloudRead>(otherBucket, &ObjectStore::Get, "users/1/uad.txt").IsMissing());

    EXPECT_TRUE(GetDelivered("d1.txt").IsMissing());
    Put("udid/d1.txt", "1:2");
    EXPECT_EQ(GetDelivered("d1.txt").text, "1:2");
}

TEST_F(CloudTest, UnsafeAndOversizedRequestsFailWithoutBeingSent) {
    // Empty segments, dot segments, slashes at either end, queries, blanks and percent signs are
    // refused, and so is a dot in a folder or a second one in the name.
    for (const char* key :
         {"", "users//uad.txt", "users/../uad.txt", "/a", "a/", "a?b", "a b", "a%2Fb", "a.b/c", "a.b.c"}) {
        EXPECT_TRUE(Get(key).IsFailed()) << key;
        EXPECT_FALSE(Put(key, "x").succeeded) << key;
    }
    EXPECT_TRUE(GetDelivered("a/b.txt").IsFailed());
    EXPECT_FALSE(List({.prefix = "../"}).succeeded);
    // One byte above the limit is enough to be refused.
    EXPECT_FALSE(Put("large.txt", std::string(kMaxCloudBytes + 1, 'x')).succeeded);
    EXPECT_TRUE(Ask<CloudRead>(Platform::GetCloud().OpenBucket({}), &ObjectStore::Get, "a.txt").IsFailed());

    for (const DatabasePath& path : std::vector<DatabasePath>{{}, {"LIV", ""}, {"LIV", "a/b"}, {".."}, {"a.json?x"}}) {
        EXPECT_TRUE(Read(path).IsFailed());
        EXPECT_FALSE(Set(path, "1").succeeded);
    }
    // An update needs an object, so even the valid JSON value 1 is refused. The names inside are
    // checked at every depth, as the empty one in the last case shows.
    for (const char* json : {"", "{", "1", R"({"../x":1})", R"({"a":{"":1}})"})
        EXPECT_FALSE(Update({"LIV"}, json).succeeded) << json;
    // The failures above have to come from checks made before sending, so not one request may have
    // been recorded.
    EXPECT_THAT(m_Sandbox.cloudRequests, IsEmpty());
}

TEST_P(CloudContract, ListsByPrefixDelimiterMarkerAndLimit) {
    StartWithObjectStore();
    for (const char* key : {"mails/m.txt", "users/1/a.txt", "users/1/b.txt", "users/2/a.txt", "users/3/a.txt",
                            "users/loose.txt", "usersx/9/a.txt"})
        Put(key, "x");

    CloudListing page = List({.prefix = "users/", .delimiter = "/"});
    // The delimiter folds everything below a folder into one prefix, and only the loose file
    // remains a key. "usersx/" stays out because the prefix ends in a slash.
    EXPECT_THAT(page.prefixes, ElementsAre("users/1/", "users/2/", "users/3/"));
    EXPECT_THAT(page.keys, ElementsAre("users/loose.txt"));
    EXPECT_FALSE(page.truncated);

    // The limit counts folders too: two of the three fill the page, and the rest is reported
    // through truncated.
    page = List({.prefix = "users/", .delimiter = "/", .limit = 2});
    EXPECT_THAT(page.prefixes, ElementsAre("users/1/", "users/2/"));
    EXPECT_TRUE(page.truncated);
    // A folder sorts after its own name, so it comes back.
    EXPECT_THAT(List({.prefix = "users/", .delimiter = "/", .marker = "users/2"}).prefixes,
                ElementsAre("users/2/", "users/3/"));

    // The marker itself is not listed again, so the last key of one page can serve as the marker
    // for the next.
    EXPECT_THAT(List({.marker = "users/1/a.txt", .limit = 2}).keys, ElementsAre("users/1/b.txt", "users/2/a.txt"));
    page = List({.prefix = "nothing/"});
    EXPECT_TRUE(page.succeeded && page.keys.empty());
}

TEST_P(CloudContract, WritesKeepTheirOrderAndOutliveTheirOwnerAndTheGame) {
    StartWithObjectStore();
    bool answeredTheDead = false;
    {
        Object owner;
        // Ten writes are started without waiting for any of them. The read that follows must see
        // the tenth, so requests for one object may not overtake each other. The owner is gone by
        // then, which silences the answers but must not cancel the writes.
        for (int version = 1; version <= 10; ++version)
            Bucket().Put("a.txt", std::to_string(version),
                         {&owner, [&](const CloudWrite&) { answeredTheDead = true; }});
    }
    EXPECT_EQ(Get("a.txt").text, "10");
    EXPECT_FALSE(answeredTheDead);

    Bucket().Put("a.txt", "older");
    Bucket().Put("a.txt", "last words");
    // Starting again ends the running game with both writes still unanswered. The last one has to
    // be stored all the same.
    Start();
    EXPECT_EQ(Get("a.txt").text, "last words");
}

TEST_P(CloudContract, TheTreeIsSetUpdatedAndPushedByPath) {
    StartWithDatabase();
    ASSERT_TRUE(SignIn().succeeded);
    EXPECT_TRUE(Read({"LIV", "USR", "1"}).IsMissing());

    // "10" and "1-2" begin like "1", so an operation that matched paths by their text and not by
    // segment would touch them as well.
    Set({"LIV", "USR", "10"}, "true");
    Set({"LIV", "USR", "1-2"}, "true");
    EXPECT_TRUE(Set({"LIV", "USR", "1"}, R"({"name":"島","gems":5,"pet":{"age":1.5,"toys":[1,2]},"none":null,"0":""})")
                    .succeeded);
    // Names come back sorted, the null child is not stored, and an empty string is kept as a
    // value.
    EXPECT_EQ(Read({"LIV", "USR", "1"}).text, R"({"0":"","gems":5,"name":"島","pet":{"age":1.5,"toys":[1,2]}})");
    EXPECT_EQ(Read({"LIV", "USR", "1", "name"}).text, R"("島")");

    // An update replaces each child it names as a whole, so pet loses its age and toys. A null
    // removes its child, and name, which is not mentioned, stays.
    EXPECT_TRUE(Update({"LIV", "USR", "1"}, R"({"gems":6,"pet":{"kind":"owl"},"0":null})").succeeded);
    EXPECT_EQ(Read({"LIV", "USR", "1"}).text, R"({"gems":6,"name":"島","pet":{"kind":"owl"}})");
    // Writing below a plain value turns it into an object, and the 6 is lost.
    Set({"LIV", "USR", "1", "gems", "free"}, "2");
    EXPECT_EQ(Read({"LIV", "USR", "1", "gems"}).text, R"({"free":2})");
    Set({"LIV", "USR", "1"}, R"({"only":false})");
    EXPECT_EQ(Read({"LIV", "USR", "1"}).text, R"({"only":false})");
    Set({"LIV", "USR", "1"}, "null");
    // Setting null removed the node, and both neighbours are still there. "1-2" comes before "10"
    // because "-" sorts before "0".
    EXPECT_EQ(Read({"LIV", "USR"}).text, R"({"1-2":true,"10":true})");

    const std::string first = Push({"LIV", "ML"}, "1").pushedKey;
    const std::string second = Push({"LIV", "ML"}, "2").pushedKey;
    // The tree lists its names in order, so this also proves that a later push gets a key that
    // sorts after the earlier one.
    EXPECT_EQ(Read({"LIV", "ML"}).text, fmt::format(R"({{"{}":1,"{}":2}})", first, second));
}

TEST_P(CloudContract, TheTreeNeedsASignedInAccount) {
    StartWithDatabase();
    EXPECT_EQ(Ask<std::string>(Platform::GetCloud(), &Cloud::CheckDependencies), "");
    int stateChanges = 0;
    Accounts().OnStateChanged.Add(&NewObject(), [&] { ++stateChanges; });
    EXPECT_TRUE(Read({"LIV"}).IsFailed());
    EXPECT_FALSE(Set({"LIV"}, "1").succeeded);

    const std::string id = SignIn().account.id;
    EXPECT_TRUE(IsSafeSegment(id));
    // Signing in again while signed in returns the same account and is no change of state, which
    // is why the listener has counted only one.
    EXPECT_EQ(SignIn().account.id, id);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_TRUE(Read({"LIV"}).IsMissing());

    // A sign-in that is still under way does not undo the sign-out.
    Accounts().SignInAnonymously({});
    Accounts().SignOut();
    EXPECT_TRUE(Read({"LIV"}).IsFailed());
    EXPECT_FALSE(Accounts().CurrentAccount());
    // Signing out gives up the anonymous account, so the next sign-in has to make a new one.
    EXPECT_NE(SignIn().account.id, id);
}

TEST_P(CloudContract, AnEmailAccountIsMadeFoundAgainAndDeleted) {
    StartWithDatabase();
    // The request is a pointer to a member function, so signing up and signing in share the
    // address and differ only in the password.
    const auto withEmail = [](auto request, const char* password) {
        return Ask<SignInAnswer>(Accounts(), request, "ada@example.org", password);
    };
    const std::string id = withEmail(&CloudSignIn::SignUpWithEmail, "correct horse").account.id;
    const SignInAnswer duplicate = withEmail(&CloudSignIn::SignUpWithEmail, "another one");
    EXPECT_EQ(duplicate.errorCode, "EMAIL_EXISTS");
    // The message may end up in a log, so it must not contain the player's address.
    EXPECT_EQ(duplicate.error.find("ada@"), std::string::npos);

    // After a new start the account has to come from the back end, as nothing from the earlier run
    // is left in memory.
    Start();
    EXPECT_EQ(withEmail(&CloudSignIn::SignInWithEmail, "wrong").errorCode, "INVALID_LOGIN_CREDENTIALS");
    EXPECT_EQ(withEmail(&CloudSignIn::SignInWithEmail, "correct horse").account.id, id);
    // The creation time comes from the test's clock, so it can be compared exactly.
    EXPECT_EQ(Ask<SignInAnswer>(Accounts(), &CloudSignIn::ReloadAccount).account.createdUnixSeconds, kStartUnixSeconds);
    EXPECT_NE(Ask<SignInAnswer>(Accounts(), &CloudSignIn::FetchToken).token, "");

    EXPECT_TRUE(Ask<SignInAnswer>(Accounts(), &CloudSignIn::DeleteAccount).succeeded);
    // Deleting the account also signs the player out, and the old password no longer opens
    // anything.
    EXPECT_FALSE(Accounts().CurrentAccount());
    EXPECT_FALSE(withEmail(&CloudSignIn::SignInWithEmail, "correct horse").succeeded);
}

} // namespace
} // namespace plink
