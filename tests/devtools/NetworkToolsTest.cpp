/*
 * Runs the chat and encryption tools against a loopback server that lives in the fixture. The
 * server records the requests and answers with a response set by the test or, without one,
 * decrypts the payload and sends it back encrypted behind "echo ". Chat requests are decrypted
 * with the openssl command line, so the cipher is not only checked against itself. The scripts
 * drive the tools by the launcher and keys, and results are read from warnings, errors, the screen
 * and the recorded requests.
 */
#include "devtools/DevelopmentTest.h"

#include "devtools/network/KeyStorage.h"
#include "engine/ui/Text.h"
#include "foundation/time/TimeUtility.h"
#include "platform/device/Crypto.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace plink {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using Request = LoopbackServer::Request;

// Sixteen characters, the key length of AES-128. KeyStorage receives them as Base64 and openssl as
// hex.
constexpr const char* kKeyBytes = "sixteen byte key";

class NetworkToolsTest : public DevelopmentTest {
protected:
    // The peer is already listening when this body runs, so its address can go into the settings
    // before a tool is opened. Tests that change a setting later restart the program after it.
    NetworkToolsTest() {
        m_Driver.Settings().chatUrl = m_Driver.Settings().testServerUrl = m_Peer.Url();
        m_Driver.Settings().chatKey = m_Cipher.GetKey();
    }

    // In place of the payload, which the peer otherwise sends back.
    void AnswerWith(LoopbackServer::Response response) {
        const std::scoped_lock lock(m_Mutex);
        m_Response = std::move(response);
    }
    std::vector<Request> Requests() {
        const std::scoped_lock lock(m_Mutex);
        return m_Requests;
    }

    // The payload goes to openssl as it was sent, in Base64 on one line (-a -A), with key and IV
    // as hex. A failed write, command or parse fails the test, and the openssl program must be on
    // the path.
    nlohmann::json DecryptWithOpenssl(const Request& request) const {
        const std::filesystem::path in = Folder() / "in", out = Folder() / "out";
        EXPECT_FALSE(ReplaceFile(in, request.parameters.at("data")));
        const std::string command = fmt::format(
            "openssl enc -d -aes-128-cbc -a -A -K {} -iv {} -in '{}' -out '{}'", Crypto::ToHex(kKeyBytes),
            Crypto::ToHex(Crypto::FromBase64(request.parameters.at("iv")).value()), in.string(), out.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return nlohmann::json::parse(ReadWholeFile(out).value());
    }

    const KeyStorage m_Cipher{Crypto::ToBase64(kKeyBytes)};

private:
    LoopbackServer::Response Answer(const Request& request) {
        const std::scoped_lock lock(m_Mutex);
        // Recorded before the answer is chosen, so requests that get an error response count too.
        m_Requests.push_back(request);
        // A set response is copied and stays in force for later requests until AnswerWith replaces
        // it.
        if (m_Response)
            return *m_Response;
        // The reply uses the IV the client sent, so it can be decrypted with that same IV.
        const std::string& iv = request.parameters.at("iv");
        return {.body = m_Cipher.EncryptMessageCustomIV(
                    "echo " + m_Cipher.DecryptMessageCustomIV(request.parameters.at("data"), iv), iv)};
    }

    std::mutex m_Mutex;
    std::vector<Request> m_Requests;
    std::optional<LoopbackServer::Response> m_Response;
    // Declared last: its callback uses the mutex, the list, the response and the cipher, so it
    // must be built after them and destroyed before them.
    LoopbackServer m_Peer{[this](const Request& request) { return Answer(request); }};
};

TEST_F(NetworkToolsTest, AChatMessageGoesToThePeerAndBack) {
    OpenTool("Chat");
    // Built right before the key press, because the message sent carries the time in seconds.
    const std::string message = fmt::format("hello at timestamp: {}", TimeUtility::GetCurrentTimeStampInSeconds());
    Play("press f1\n wait 0.2");
    EXPECT_THAT(TakeWarnings(), Contains(testing::AllOf(testing::StartsWith("echo "), HasSubstr(message))));
    Play("see-no \"" + m_Cipher.GetKey() + '"');
    // A second visit leaves the one service polling.
    OpenTool("Chat");
    Play("wait 2");

    const std::vector<Request> requests = Requests();
    // The poll on opening, the message, and one more poll during the wait. A second polling
    // service from the second visit would add requests.
    ASSERT_EQ(requests.size(), 3u);
    const Request &poll = requests[0], &send = requests[1], &nextPoll = requests[2];
    EXPECT_EQ(poll.method + poll.path, "POST/chatGet.php");
    EXPECT_THAT(poll.parameters, ElementsAre(Key("data"), Key("iv")));
    EXPECT_EQ(DecryptWithOpenssl(poll), (nlohmann::json{{"userId", "5532192"}, {"currChannel", 1}}));
    // Polls encrypted with one IV and the same content would be identical, so a difference shows
    // that the IV is fresh.
    EXPECT_NE(nextPoll.parameters.at("data"), poll.parameters.at("data"));
    EXPECT_EQ(send.path, "/chatSendNGet.php");
    EXPECT_EQ(DecryptWithOpenssl(send),
              (nlohmann::json{{"userId", "5532192"}, {"currChannel", 1}, {"chatType", 1}, {"msg", message}}));
}

TEST_F(NetworkToolsTest, PollingGoesOnAfterEveryKindOfBadAnswer) {
    OpenTool("Chat");
    // The answers fail at successive stages: the HTTP status, the server's own error text, Base64,
    // and then decryption. "AAAA" is valid Base64 but gives only three bytes, less than one AES
    // block of sixteen.
    const std::pair<LoopbackServer::Response, const char*> cases[] = {
        {{.status = 500}, "/chatGet.php failed http error: "},
        {{.body = "error: no channel"}, "failed script error: error: no channel"},
        {{.body = "<html>"}, "not Base64"},
        {{.body = "AAAA"}, "does not decrypt"},
        {{.body = ""}, "cipherText"},
    };
    for (const auto& [response, error] : cases) {
        AnswerWith(response);
        // Long enough for one poll and too short for two, so exactly one error is expected per
        // answer.
        Play("wait 2.6");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(NetworkToolsTest, WithoutAUsableKeyNothingIsSent) {
    for (const char* key : {"", "not Base64!", "c2hvcnQ="}) {
        m_Driver.Settings().chatKey = key;
        Play("restart");
        OpenTool("Chat");
        Play("wait 3");
        // Two errors within the wait mean that the service tried again after the first failure,
        // still without sending.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cipher error"), HasSubstr("cipher error"))) << key;
    }
    EXPECT_TRUE(Requests().empty());
}

TEST_F(NetworkToolsTest, TheCombinedFormCarriesItsIV) {
    const std::string sent = m_Cipher.EncryptMessage("ahoy");
    const std::size_t marker = sent.find("----IV----");
    // Encrypting joins the parts with a ten-character marker, while decrypting looks for a longer
    // one. The text therefore decrypts only after the marker is exchanged, and as it was sent it
    // gives an empty string and an error.
    EXPECT_EQ(m_Cipher.DecryptMessage(sent.substr(0, marker) + "-----intravenous-----" + sent.substr(marker + 10)),
              "ahoy");
    EXPECT_EQ(m_Cipher.DecryptMessage(sent), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Server Response: Corrupted return!"));
}

TEST_F(NetworkToolsTest, TheEncryptionTestPostsAFreshKeyOnceARun) {
    // This tool posts IV, key and str, not the data and iv the echo reads, so a response must be
    // set first.
    AnswerWith({.body = "thanks"});
    OpenTool("EncryptionTest");
    Play("see \"Round Trip: Here is some data to encrypt!\"\n see \"Result from server: thanks\"");
    OpenTool("EncryptionTest");
    AnswerWith({.status = 404});
    Play("restart");
    OpenTool("EncryptionTest");
    Play("see \"Round Trip: Here is some data to encrypt!\"\n see \"EEEEHH!!!\"");

    const std::vector<Request> requests = Requests();
    // Four visits but two requests: one from each run of the program, as the second visit before
    // the restart posts nothing.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/Server/test.php");
    EXPECT_THAT(requests[0].parameters, ElementsAre(Key("IV"), Key("key"), Key("str")));
    EXPECT_NE(requests[0].parameters.at("key"), requests[1].parameters.at("key"));
}

TEST_F(NetworkToolsTest, TheRoundTripIsLoggedBeforeAnUnreachableServerFails) {
    m_Driver.Settings().testServerUrl = "http://127.0.0.1:1";
    Play("restart");
    OpenTool("EncryptionTest");
    Play("wait-for \"EEEEHH!!!\"");
    const std::string& lines = Scenes::ActiveRoot().FindBelow("Lines")->Get<Text>()->GetText();
    const std::size_t original = lines.find("Original: Here is some data to encrypt!"),
                      roundTrip = lines.find("Round Trip: Here is some data to encrypt!"),
                      failure = lines.find("EEEEHH");
    // find gives npos, the largest value, for a missing text. A missing first or second line thus
    // fails one of these comparisons, but a missing failure line would pass both and needs its own
    // check.
    EXPECT_LT(original, roundTrip);
    EXPECT_LT(roundTrip, failure);
    EXPECT_NE(failure, std::string::npos);
    EXPECT_TRUE(Requests().empty());
}

} // namespace
} // namespace plink
