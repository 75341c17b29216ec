/*
 * Talks to the chat scripts through routines that run across frames. OnStart obtains the key and
 * starts the endless polling, while OnFrame turns F1 into a message. Polling and sending differ
 * only in script and payload; both end in Exchange, which encrypts, posts, waits and logs. A send
 * can overlap a poll, so Exchange keeps its IV and answer local to each call.
 */
#include "devtools/network/ChatService.h"

#include "devtools/network/ServerAddress.h"
#include "engine/input/Input.h"
#include "foundation/Logging.h"
#include "foundation/time/TimeUtility.h"
#include "platform/Platform.h"
#include "platform/cloud/HttpClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plink {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kTestUserId = "5532192";
constexpr float kPollPauseSeconds = 2.5f;

Json PollPayload(int channel) {
    return {{"userId", kTestUserId}, {"currChannel", channel}};
}

// Extends the poll payload by two fields. The default handler would throw on a message that is not
// valid UTF-8; this one puts replacement characters in its place.
std::string SendPayload(int channel, const std::string& msg, ChatMsgType chatType) {
    Json payload = PollPayload(channel);
    payload["chatType"] = int(chatType);
    payload["msg"] = msg;
    return payload.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Carries the reply from the HTTP callback to the waiting routine. An empty answer means that none
// has come yet.
struct PendingAnswer : Object {
    std::optional<HttpAnswer> answer;
};

} // namespace

void ChatService::OnStart() {
    if (!m_KeyStore) {
        Logging::Log("[WaitForRequest] Load key storage...");
        m_KeyStore = KeyStorage::Load();
    }
    // Polling starts even without a key; each exchange then logs the failure and ends.
    StartRoutine(ConstantGetRoutine());
}

void ChatService::OnFrame() {
    if (!Input::WasKeyPressed(Key::F1))
        return;
    const std::string msg = fmt::format("hello at timestamp: {}", TimeUtility::GetCurrentTimeStampInSeconds());
    Logging::Log("Sending chat message: " + msg);
    ChatSendAndGet(msg, ChatMsgType::CHANNEL);
}

// The pause begins when an exchange has ended, so these polls do not overlap. A reply that takes 1
// second makes the cycle about 3.5 seconds.
Routine ChatService::ConstantGetRoutine() {
    while (true) {
        co_await GetRoutine();
        co_await Seconds(kPollPauseSeconds);
    }
}

Routine ChatService::GetRoutine() {
    return Exchange("chatGet.php", PollPayload(m_CurrChannel).dump());
}

Routine ChatService::SendAndGetRoutine(std::string msg, ChatMsgType chatType) {
    return Exchange("chatSendNGet.php", SendPayload(m_CurrChannel, msg, chatType));
}

// The texts are taken by value because the routine goes on after its caller's temporaries are
// gone.
Routine ChatService::Exchange(std::string script, std::string payload) {
    const std::string address = ScriptAddress(Platform::Settings().chatUrl, script);
    const auto fail = [&address](std::string_view kind, std::string_view reason) {
        Logging::LogError(fmt::format("www call to {} failed {} error: {}", address, kind, reason));
    };
    if (!m_KeyStore) {
        fail("cipher", "PLINK_CHAT_KEY is not set");
        co_return;
    }
    try {
        // The IV travels with the request and is kept here, since the reply is decrypted under the
        // same one.
        const std::string iv = KeyStorage::GenerateNewIV();
        PendingAnswer pending;
        Platform::Http().PostForm(address, {{"data", m_KeyStore->EncryptMessageCustomIV(payload, iv)}, {"iv", iv}},
                                  {&pending, [&pending](const HttpAnswer& answer) { pending.answer = answer; }});
        while (!pending.answer)
            co_await NextFrame();

        const HttpAnswer& answer = *pending.answer;
        // A script reports its errors in plain text, so that prefix is tested before anything is
        // decrypted.
        if (!answer.Succeeded()) {
            fail("http", answer.error);
        } else if (answer.body.starts_with("error:")) {
            fail("script", answer.body);
        } else {
            Logging::LogWarning(answer.body);
            Logging::LogWarning(m_KeyStore->DecryptMessageCustomIV(answer.body, iv));
        }
    } catch (const std::invalid_argument& error) {
        fail("cipher", error.what());
    }
}

} // namespace plink
