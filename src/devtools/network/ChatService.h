#pragma once

#include "devtools/network/KeyStorage.h"
#include "foundation/Singleton.h"

namespace plink {

enum class ChatMsgType { CHANNEL = 1, GUILD, GUILD_OFFICER, ACTION_BROADCAST };

struct ChatMessage {
    float Timestamp = 0.0f;
    std::string Msg;
    std::string Sender;
    ChatMsgType MsgType = ChatMsgType::CHANNEL;
};

// A prototype chat client. From its start until the program ends it polls one channel of the deployment's chat server,
// and F1 posts a test message. Requests and replies are encrypted; the replies are only logged.
class ChatService : public Singleton<ChatService> {
public:
    void ChatSendAndGet(std::string msg, ChatMsgType chatType) {
        StartRoutine(SendAndGetRoutine(std::move(msg), chatType));
    }

    // Unless it is set, the deployment's.
    std::optional<KeyStorage> m_KeyStore;
    int m_CurrChannel = 1;
    // The prototype never fills it.
    std::vector<ChatMessage> UndisplayedMessages;

private:
    void Initialise() override { KeepFirstPersistent(); }
    void OnStart() override;
    void OnFrame() override;

    Routine ConstantGetRoutine();
    Routine GetRoutine();
    Routine SendAndGetRoutine(std::string msg, ChatMsgType chatType);
    // One request, under an IV of its own, and its reply.
    Routine Exchange(std::string script, std::string payload);
};

} // namespace plink
