/*
 * Tests the cloud that speaks HTTP to an object store, a database and a sign-in service. m_Peer
 * stands in for the services, and a test points single URLs of m_Deployment at a LoopbackServer
 * whose handler decides the answer. URLs and time-outs are set before Start. The tests cover which
 * answers count as success, what an error text may contain, connection reuse, token renewal,
 * request signatures and TLS rules.
 */
#include "CloudTest.h"
#include "platform/cloud/HttpClient.h"
#include "platform/device/Crypto.h"
#include "support/DatabasePeer.h"
#include "support/LoopbackServer.h"

#include <ranges>

namespace plink {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;
using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;
using enum LoopbackServer::Delivery;

class NetworkCloudTest : public CloudTest {
protected:
    NetworkCloudTest() {
        // These values return in the checks below: "production" heads the object paths,
        // "SECRETKEY" goes into the signing key, and "SESSIONTOKEN" must arrive in a header.
        m_Deployment.production.player = {"production", "KEYID", "SECRETKEY", "SESSIONTOKEN"};
        m_Peer.Configure(m_Deployment);
    }
    // Members of this class are destroyed before those of its bases, so without this m_Peer would
    // go while the engine is still running.
    void TearDown() override { m_Engine.reset(); }

    static HttpAnswer Fetch(const std::string& url) { return Ask<HttpAnswer>(Platform::Http(), &HttpClient::Get, url); }

    DatabasePeer m_Peer;
};

struct Breakage {
    const char* name;
    // Nothing means that the connection is refused.
    std::optional<Response> response;
    // False where a host that serves plain files has truly said "not here".
    bool failsDelivery = true;
};

// PrintToStringParamName builds the test names through this, so each name must be unique and made
// of letters, digits and underscores.
void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

const std::string kNoSuchKey = "<Error><Code>NoSuchKey</Code></Error>";

class BrokenNetworkTest : public NetworkCloudTest, public ::testing::WithParamInterface<Breakage> {};

// Several bodies would pass for an honest "nothing here", null for the database and NoSuchKey for
// the store, but the status or the cut transfer must outweigh them. The Forbidden body carries
// secrets, to show up if an error quotes it. TooLarge is one byte over the limit. NoSuchBucket
// alone clears failsDelivery: for a host of plain files a 404 is an answer, whatever its body
// says.
INSTANTIATE_TEST_SUITE_P(
    , BrokenNetworkTest,
    ::testing::Values(Breakage{"Refused"}, Breakage{"ServerError", Response{500, "null"}},
                      Breakage{"ServerErrorThatSaysMissing", Response{500, kNoSuchKey}},
                      Breakage{"Forbidden", Response{403, "SECRETKEY SESSIONTOKEN token"}},
                      Breakage{"Redirect", Response{307, "null"}}, Breakage{"TimeOut", Response{.delivery = Never}},
                      Breakage{"Truncated", Response{200, "null    ", Truncated}},
                      Breakage{"TruncatedNotFound", Response{404, kNoSuchKey + kNoSuchKey, Truncated}},
                      Breakage{"TruncatedUnannounced", Response{200, "12345678", TruncatedUnannounced}},
                      Breakage{"TooLarge", Response{200, std::string(kMaxCloudBytes + 1, ' ')}},
                      Breakage{"NoSuchBucket", Response{404, "<Error><Code>NoSuchBucket</Code></Error>"}, false}),
    ::testing::PrintToStringParamName());

TEST_P(BrokenNetworkTest, FailsNeverSaysMissingAndRevealsNothing) {
    const Breakage& breakage = GetParam();
    // Held in an optional so that it can be stopped early. The handler may dereference the
    // response: when there is none, the server is gone before the first request.
    std::optional<LoopbackServer> server(std::in_place, [&](const Request&) { return *breakage.response; });
    // signInUrl still leads to the peer. The sign-in has to work here, so that the database
    // requests get as far as the broken server.
    m_Deployment.objectStoreUrl = m_Deployment.contentDeliveryUrl = m_Deployment.databaseUrl = server->Url();
    // The URL was taken first, so it now names a port where nobody listens, and connections are
    // refused.
    if (!breakage.response)
        server.reset();
    else if (breakage.response->delivery == Never)
        m_Deployment.requestTimeoutSeconds = 0.3;
    Start();
    // On a busy machine the short time-out may catch the sign-in too.
    ASSERT_TRUE(RunUntil([] { return SignIn().succeeded; }, 1.0));

    const auto expectFailed = [](bool failed, const std::string& error) {
        EXPECT_TRUE(failed);
        // The empty string is in the list because a failure must give a reason. The others stand
        // for the server's address, the credentials, the token and the ACCESSCODE in the database
        // path.
        EXPECT_THAT(error, Not(AnyOf("", HasSubstr("127.0"), HasSubstr("KEY"), HasSubstr("TOKEN"), HasSubstr("token"),
                                     HasSubstr("CODE"))));
    };
    std::vector reads{Get("users/1/uad.txt"), Read({"ACCESSCODE", "a"})};
    const std::vector writes{Push({"ACCESSCODE"}, "true"), Put("users/1/uad.txt", "x"),
                             Set({"ACCESSCODE", "a"}, "true")};
    if (breakage.failsDelivery)
        reads.push_back(GetDelivered("d.txt"));
    for (const CloudRead& read : reads)
        expectFailed(read.IsFailed(), read.error);
    for (const CloudWrite& write : writes)
        expectFailed(!write.succeeded, write.error);
    const CloudListing listing = List({});
    expectFailed(!listing.succeeded, listing.error);

    // Signing in comes last and after another Start, since the requests above needed a sign-in
    // that works.
    m_Deployment.signInUrl = m_Deployment.databaseUrl;
    Start();
    const SignInAnswer signIn = SignIn();
    expectFailed(!signIn.succeeded, signIn.error);
}

// What a server answers to a write, and whether that says that the write is stored.
struct Acknowledgement {
    const char* name;
    Response answer;
    // Also decides whether the upload's error text must be empty.
    bool isStored = false;
};

const std::string kPortalPage = "<html><body>Sign in to use this network</body></html>";
const std::string kWritten = "saved game";

// An ETag includes its quotes. Between them stand 32 hex digits, which is why substr(1, 32) below
// yields the bare digest.
std::string QuotedMd5(const std::string& text) {
    return "\"" + Crypto::ToHex(Crypto::Md5(text)) + "\"";
}

// A store stands behind the answer only with the digest of what was written.
TEST_F(NetworkCloudTest, AnUploadIsStoredOnlyWhenTheStoreAnswersWithItsDigest) {
    // Both the status and the digest must agree. A 201 with the right digest passes, a 500 with it
    // does not, and a 200 fails if the tag belongs to the page sent back or to a text one space
    // longer.
    const Acknowledgement acknowledgements[] = {
        {"the store's own", {200, "", Whole, {{"ETag", QuotedMd5(kWritten)}}}, true},
        {"another success status", {201, "", Whole, {{"ETag", QuotedMd5(kWritten)}}}, true},
        {"a portal page", {200, kPortalPage}},
        {"bad JSON", {200, R"({"error": {"code": 50)"}},
        {"a page with its own digest", {200, kPortalPage, Whole, {{"ETag", QuotedMd5(kPortalPage)}}}},
        {"the digest of another text", {200, "", Whole, {{"ETag", QuotedMd5(kWritten + " ")}}}},
        {"a digest without quotes", {200, "", Whole, {{"ETag", QuotedMd5(kWritten).substr(1, 32)}}}},
        {"a weak digest", {200, "", Whole, {{"ETag", "W/" + QuotedMd5(kWritten)}}}},
        {"a failure with the digest", {500, "", Whole, {{"ETag", QuotedMd5(kWritten)}}}},
    };
    Response answer;
    // The handler reads answer by reference, so assigning it in the loop sets the next response.
    // Put waits for its result, so no request is under way at that moment.
    const LoopbackServer server([&](const Request&) { return answer; });
    m_Deployment.objectStoreUrl = server.Url();
    Start();
    for (const Acknowledgement& acknowledgement : acknowledgements) {
        answer = acknowledgement.answer;
        const CloudWrite write = Put("users/1/uad.txt", kWritten);
        EXPECT_EQ(write.succeeded, acknowledgement.isStored) << acknowledgement.name;
        EXPECT_EQ(write.error.empty(), acknowledgement.isStored) << acknowledgement.name;
    }
}

// The database answers a set or an update with the value written, and a push with the new child's name.
TEST_F(NetworkCloudTest, ADatabaseWriteIsStoredOnlyWhenTheDatabaseAnswersWithWhatWasWritten) {
    const std::string record = R"({"lv":3,"sId":"-1","authId":null})";
    // The answer is compared as JSON, not as text: the order of members does not matter, and
    // "authId":null equals no authId, as the database does not store nulls. {"lv":3} fails because
    // sId is missing.
    const Acknowledgement acknowledgements[] = {
        {"the value", {200, record}, true},
        {"the value as stored, without its null", {200, R"({"sId":"-1","lv":3})"}, true},
        {"a portal page", {200, kPortalPage}},
        {"bad JSON", {200, R"({"lv":3,"sId")"}},
        {"null", {200, "null"}},
        {"another value", {200, R"({"lv":4,"sId":"-1"})"}},
        {"part of the value", {200, R"({"lv":3})"}},
        {"an error in JSON", {200, R"({"error":"Permission denied"})"}},
        {"a push's answer", {200, R"({"name":"-N1"})"}},
    };
    Response answer;
    // The peer still signs in.
    const LoopbackServer server([&](const Request&) { return answer; });
    m_Deployment.databaseUrl = server.Url();
    Start();
    ASSERT_TRUE(SignIn().succeeded);
    for (const Acknowledgement& acknowledgement : acknowledgements) {
        answer = acknowledgement.answer;
        EXPECT_EQ(Set({"LIV", "USR", "AB1"}, record).succeeded, acknowledgement.isStored) << acknowledgement.name;
        EXPECT_EQ(Update({"LIV", "USR", "AB1"}, record).succeeded, acknowledgement.isStored) << acknowledgement.name;
    }
    // The reverse of the loop: the echoed value that confirms a set means nothing for a push,
    // which needs the child's name.
    answer = {200, record};
    EXPECT_FALSE(Push({"LIV", "USR"}, record).succeeded);
    answer = {200, R"({"name":"-N1"})"};
    EXPECT_EQ(Push({"LIV", "USR"}, record).pushedKey, "-N1");
}

// The server keeps the connection of a read open, and then drops it when a write comes on it. Sent again on a new one,
// the write would be a second try that nobody asked for.
TEST_F(NetworkCloudTest, AWriteWhoseConnectionDropsIsSentOnce) {
    std::vector<std::string> requests;
    const LoopbackServer server(
        [&](const Request& request) {
            // Noted before the connection is dropped, so a write sent a second time would add a
            // fifth entry to the four expected.
            requests.push_back(request.method + " " + request.path);
            return Response{200, "null", request.method == "GET" ? Whole : Reset};
        },
        {}, LoopbackServer::Connections::KeepOpen);
    m_Deployment.objectStoreUrl = m_Deployment.databaseUrl = server.Url();
    Start();
    ASSERT_TRUE(SignIn().succeeded);
    // Leaves an idle connection to the server that the Put can take up; the Read does the same for
    // the Set.
    Get("users/1/uad.txt");
    EXPECT_FALSE(Put("users/1/uad.txt", "x").succeeded);
    Read({"LIV", "UDID", "d1"});
    EXPECT_FALSE(Set({"LIV", "UDID", "d1"}, R"("AB1")").succeeded);
    // The connections end with the game, before the server stops.
    m_Engine.reset();
    EXPECT_THAT(requests, ElementsAre("GET /production/users/1/uad.txt", "PUT /production/users/1/uad.txt",
                                      "GET /LIV/UDID/d1.json", "PUT /LIV/UDID/d1.json"));
}

TEST_F(NetworkCloudTest, ASilentServerHoldsUpNoFrameNoOtherRequestAndNoQuit) {
    const LoopbackServer server([](const Request& request) {
        return Response{200, "x", request.path.ends_with("slow.txt") ? Never : Whole};
    });
    m_Deployment.objectStoreUrl = server.Url();
    // Far above the 20 seconds allowed below, so a quit that waited for the slow request to time
    // out would fail the test.
    m_Deployment.requestTimeoutSeconds = 60.0;
    Start();
    // A real clock, because time spent stuck inside a frame or the shutdown must count.
    const auto start = std::chrono::steady_clock::now();
    Awaited<CloudRead> slow;
    Awaited<CloudRead> quick;
    Bucket().Get("slow.txt", slow);
    Bucket().Get("quick.txt", quick);
    while (!quick.value)
        RunFrames();
    EXPECT_FALSE(slow.value);
    // Takes the engine down while slow is still unanswered. The Awaited objects were declared
    // earlier in this scope and outlive the request.
    RestartEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(NetworkCloudTest, ATokenIsRenewedBeforeItExpires) {
    // A token with 60 seconds left already counts as due. The Set renews it, and since the peer
    // now grants 3600 seconds, the Read uses the new one without a second renewal.
    m_Peer.tokenSeconds = 60;
    Start();
    SignIn();
    m_Peer.tokenSeconds = 3600;
    EXPECT_TRUE(Set({"a"}, "1").succeeded);
    EXPECT_EQ(Read({"a"}).text, "1");
    EXPECT_EQ(m_Peer.renewalCount, 1);
}

// HMAC-SHA256 as in RFC 2104, returning raw bytes. The key is filled with zeros to the 64-byte
// block of SHA-256. It must not be longer than that, which holds here: "AWS4SECRETKEY" has 13
// bytes, and each later key is a 32-byte digest.
std::string Hmac(std::string key, const std::string& message) {
    key.resize(64);
    const auto padded = [&key](char pad) {
        std::string bytes = key;
        for (char& byte : bytes)
            byte ^= pad;
        return bytes;
    };
    return Crypto::Sha256(padded(0x5c) + Crypto::Sha256(padded(0x36) + message));
}

// Works the signature out as a store does, from what has arrived; s3rver takes any.
void ExpectValidSignature(Request request) {
    const auto digest = [](const std::string& text) { return Crypto::ToHex(Crypto::Sha256(text)); };
    const std::string authorization = request.headers["authorization"];
    // 14 is the length of "SignedHeaders="; the list of names runs up to the next comma.
    const size_t namesStart = authorization.find("SignedHeaders=") + 14;
    const std::string names = authorization.substr(namesStart, authorization.find(',', namesStart) - namesStart);
    EXPECT_THAT(names, HasSubstr("host;x-amz-content-sha256;x-amz-date;x-amz-security-token"));
    EXPECT_EQ(request.headers["x-amz-security-token"], "SESSIONTOKEN");
    EXPECT_EQ(request.headers["x-amz-content-sha256"], digest(request.body));

    std::string headers;
    for (const auto part : std::views::split(names, ';')) {
        const std::string name(part.begin(), part.end());
        // Checked before the lookup below, which would quietly add an empty header and leave only
        // a signature that does not match.
        ASSERT_TRUE(request.headers.contains(name)) << name << " is signed but not sent";
        headers += name + ":" + request.headers[name] + "\n";
    }
    // Skips the path and the question mark: for "/production?delimiter=..." the query starts at
    // 12. Without a query that position lies past the end, where substr would throw, so min stops
    // it at the end.
    const std::string query = request.target.substr(std::min(request.path.size() + 1, request.target.size()));
    // Each line of headers already ends in a newline, so the one after that field makes the blank
    // line that the format demands.
    const std::string canonical = fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, request.path, query, headers,
                                              names, digest(request.body));
    const std::string time = request.headers["x-amz-date"];
    // The date is the first eight characters of the time. The same four parts, in this order,
    // derive the key and, joined by slashes, name the scope in the text to sign.
    const std::string scope[] = {time.substr(0, 8), "ap-southeast-1", "s3", "aws4_request"};
    std::string key = "AWS4SECRETKEY";
    // Each round's result is the key of the next, so the secret itself never signs the request.
    for (const std::string& part : scope)
        key = Hmac(key, part);
    const std::string toSign =
        fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", time, fmt::join(scope, "/"), digest(canonical));
    EXPECT_THAT(authorization, HasSubstr("Signature=" + Crypto::ToHex(Hmac(key, toSign)))) << canonical;
}

TEST_F(NetworkCloudTest, StoreRequestsAreSignedWithTemporaryCredentials) {
    std::vector<Request> requests;
    const LoopbackServer server([&](const Request& request) {
        requests.push_back(request);
        return Response{};
    });
    m_Deployment.objectStoreUrl = server.Url();
    Start();
    Get("users/1/uad.txt");
    Put("users/1/uad.txt", "saved game");
    // An empty body still needs its digest in the header, that of the empty text.
    Put("users/1/empty.txt", "");
    List({.prefix = "users/", .delimiter = "/", .marker = "users/1", .limit = 5});

    ASSERT_EQ(requests.size(), 4u);
    // The parameters stand in alphabetical order with "/" written as %2F, the form in which the
    // signature covers them.
    EXPECT_EQ(requests[3].target, "/production?delimiter=%2F&marker=users%2F1&max-keys=5&prefix=users%2F");
    for (const Request& request : requests)
        ExpectValidSignature(request);
}

TEST_F(NetworkCloudTest, OnlyLoopbackMayGoWithoutVerifiedTls) {
    const std::filesystem::path certificate = Folder() / "self-signed.pem";
    // Key and certificate go into the same file, which is then handed to the server as one path.
    const std::string command = fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                            "-subj /CN=0.0.0.0 -keyout '{0}' -out '{0}' 2>/dev/null",
                                            certificate.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto greet = [](const Request&) { return Response{200, "hello"}; };
    const LoopbackServer secure(greet, certificate);
    const LoopbackServer plain(greet);
    // This address reaches the same servers, but does not count as loopback.
    setenv("no_proxy", "0.0.0.0", 1);
    Start();

    EXPECT_EQ(Fetch(secure.Url()).body, "hello");
    EXPECT_THAT(Fetch(fmt::format("https://0.0.0.0:{}", secure.Port())).error, HasSubstr("certificate"));
    EXPECT_THAT(Fetch(fmt::format("http://0.0.0.0:{}", plain.Port())).error, HasSubstr("neither https nor loopback"));
    EXPECT_FALSE(Fetch("file://" + certificate.string()).Succeeded());
}

TEST_F(NetworkCloudTest, AFormPostCarriesAnyBytesAndReportsTheStatus) {
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // The +, =, & and space have meanings of their own in a form and must arrive as data.
    const std::string awkward("a+b=/&c \0\xff", 10);
    Request received;
    const LoopbackServer server([&](const Request& request) {
        received = request;
        // Fetch sends a GET and so gets the 503, whose status must appear in the error.
        return Response{request.method == "POST" ? 200 : 503, "answer"};
    });
    Start();
    const FormFields fields{{"data", awkward}, {"iv", ""}};
    EXPECT_EQ(Ask<HttpAnswer>(Platform::Http(), &HttpClient::PostForm, server.Url() + "/chat.php", fields).body,
              "answer");
    EXPECT_THAT(received.parameters, ElementsAre(Pair("data", awkward), Pair("iv", "")));
    EXPECT_EQ(Fetch(server.Url()).error, "HTTP status 503");
}

} // namespace
} // namespace plink
