#pragma once

#include <map>
#include <string>

namespace plink {

class Desktop;

// Secrets by key, such as access tokens. They are kept in the system keyring and never in the data folder; where there
// is no keyring they last until the game ends.
class CredentialStore {
public:
    // Each device id has its own secrets.
    CredentialStore(Desktop& desktop, std::string deviceId);

    // "" when there is none.
    std::string Get(const std::string& key);
    void Set(const std::string& key, const std::string& secret);
    void Delete(const std::string& key);

private:
    Desktop& m_Desktop;
    std::string m_DeviceId;
    std::map<std::string, std::string> m_Known;
};

} // namespace plink
