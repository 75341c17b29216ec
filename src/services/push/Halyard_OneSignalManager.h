#pragma once

#include "foundation/Singleton.h"

namespace plink {

struct PushMessage;
struct PushPermission;

// Listens for push messages, from when the cloud is known to be usable until the scene ends. What arrives only goes to
// the development log, and the registration token not even there.
class Halyard_OneSignalManager : public Singleton<Halyard_OneSignalManager> {
public:
    // Also asks for the permission to show notifications.
    void RegisterListener();
    void UnregisterListener();

    // True when the task was neither cancelled nor failed.
    static bool LogTaskCompletion(const PushPermission& task, const std::string& operation);

protected:
    virtual void OnMessageReceived(const PushMessage& message);
    virtual void OnTokenReceived(const std::string& token);
};

} // namespace plink
