/*
 * Takes push messages from JSON files in an inbox folder and passes them, like the token, to one
 * listener. Nothing calls the listener directly: each delivery is posted through Requests. While
 * there is no message listener the folder is left alone, so messages wait there until one is set.
 */
#include "platform/services/PushMessages.h"

#include "engine/core/Log.h"
#include "platform/requests/Requests.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace plink {
namespace {

// Absent fields take the defaults, but a field of the wrong type or a text that is not an object
// throws, and so gives nothing. For {"from":"a","title":"Hi"} the link and data are empty, and the
// notification has "Hi" and an empty body.
std::optional<PushMessage> ParseMessage(const std::string& text) {
    try {
        const nlohmann::json fields = nlohmann::json::parse(text);
        PushMessage message{.from = fields.value("from", ""),
                            .link = fields.value("link", ""),
                            .data = fields.value("data", std::map<std::string, std::string>())};
        if (fields.contains("title") || fields.contains("body"))
            message.notification = {fields.value("title", ""), fields.value("body", "")};
        return message;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

PushMessages::PushMessages(std::filesystem::path inbox, std::string token, Requests& requests)
    : m_Inbox(std::move(inbox)), m_Token(std::move(token)), m_Requests(requests) {}

void PushMessages::SetListener(Reply<PushMessage> onMessage, Reply<std::string> onToken) {
    m_OnMessage = std::move(onMessage);
    m_OnToken = std::move(onToken);
    // The token is posted before the messages that were already waiting.
    if (m_RegistersAutomatically)
        DeliverToken(m_Token);
    CheckInbox();
}

void PushMessages::RemoveListener() {
    m_OnMessage = {};
    m_OnToken = {};
}

// Asks the user nothing: the reply is the permission held at the moment of the call.
void PushMessages::RequestPermission(Reply<PushPermission> reply) {
    m_Requests.Deliver(std::move(reply), m_Permission);
}

void PushMessages::CheckInbox() {
    if (!m_OnMessage)
        return;
    // With the error code, a folder that does not exist counts as empty.
    std::error_code error;
    // A directory is listed in no set order, so the paths are sorted first. The order is that of
    // text: "10.json" comes before "9.json".
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_Inbox, error))
        if (entry.path().extension() == ".json")
            files.insert(entry.path());

    for (const std::filesystem::path& file : files) {
        // A file that cannot be read becomes an empty text, which does not parse, and so is
        // treated like a malformed one.
        if (std::optional<PushMessage> message = ParseMessage(ReadWholeFile(file).value_or(""))) {
            Deliver(std::move(*message));
            // Removed as soon as the message is posted, so that the next check does not deliver it
            // twice.
            std::filesystem::remove(file, error);
        } else {
            Log::Warning("[PushMessages] " + file.filename().string() + " is not a message.");
            // Left in the inbox, the file would bring the same warning at every check.
            MoveAside(file);
        }
    }
}

// The listener is looked up when the posted call runs, so one set in the meantime gets the
// message.
void PushMessages::Deliver(PushMessage message) {
    // The copy lets a listener remove itself while it runs.
    m_Requests.Post([this, message = std::move(message)] { Reply<PushMessage>{m_OnMessage}(message); });
}

void PushMessages::DeliverToken(std::string token) {
    m_Requests.Post([this, token = std::move(token)] { Reply<std::string>{m_OnToken}(token); });
}

} // namespace plink
