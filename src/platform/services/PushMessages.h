#pragma once

#include "platform/Reply.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plink {

class Requests;

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::optional<Notification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};

struct PushPermission {
    enum class Outcome { Completed, Cancelled, Failed };
    struct Error {
        // The service's name for it; empty for an error that is not the service's own.
        std::string code;
        std::string text;
    };

    Outcome outcome = Outcome::Completed;
    std::vector<Error> errors;
};

// Push messages from a local source: each file "*.json" in the inbox folder is one message, of the form
// {"title":"","body":"","from":"","link":"","data":{"key":"value"}}. The inbox is emptied when a listener is set and
// whenever the game returns to the foreground.
class PushMessages {
public:
    PushMessages(std::filesystem::path inbox, std::string token, Requests& requests);

    // While this is on, as at first, a new listener is sent the registration token.
    void SetAutomaticRegistration(bool on) { m_RegistersAutomatically = on; }
    void SetListener(Reply<PushMessage> onMessage, Reply<std::string> onToken);
    void RemoveListener();
    void RequestPermission(Reply<PushPermission> reply);

    void CheckInbox();

    // For tests: these reach whoever is listening in the next frame.
    void Deliver(PushMessage message);
    void DeliverToken(std::string token);
    // For tests: the answer to the permission requests from now on.
    void ScriptPermission(PushPermission permission) { m_Permission = std::move(permission); }

private:
    std::filesystem::path m_Inbox;
    std::string m_Token;
    Requests& m_Requests;
    bool m_RegistersAutomatically = true;
    PushPermission m_Permission;
    Reply<PushMessage> m_OnMessage;
    Reply<std::string> m_OnToken;
};

} // namespace plink
