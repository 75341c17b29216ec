#include "platform/storage/CredentialStore.h"

#include "platform/device/Desktop.h"

namespace plink {

CredentialStore::CredentialStore(Desktop& desktop, std::string deviceId)
    : m_Desktop(desktop), m_DeviceId(std::move(deviceId)) {}

std::string CredentialStore::Get(const std::string& key) {
    const auto [known, isNew] = m_Known.try_emplace(key);
    if (isNew)
        known->second = m_Desktop.LoadSecret(m_DeviceId + "/" + key).value_or("");
    return known->second;
}

void CredentialStore::Set(const std::string& key, const std::string& secret) {
    // Touching the keyring can ask the user for a password, so only a change does.
    if (Get(key) == secret)
        return;
    m_Known[key] = secret;
    m_Desktop.StoreSecret(m_DeviceId + "/" + key, secret.empty() ? std::nullopt : std::optional(secret));
}

void CredentialStore::Delete(const std::string& key) {
    Set(key, "");
}

} // namespace plink
