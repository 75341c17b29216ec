/*
 * Carries preference values to and from the device, with two keys going to the credential store
 * and the others to the plain one. Reads do not look at the queue, so a write that waits for Flush
 * is not seen by them. Flush sends the queue in a fixed order and then empties it.
 */
#include "player_data/preferences/PreferenceQueue.h"

#include "platform/Platform.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plink {

namespace {

constexpr std::array kCredentialKeys{PreferenceQueue::kAccessTokenKey, PreferenceQueue::kCloudAuthIdKey};

bool IsCredential(std::string_view key) {
    return std::ranges::find(kCredentialKeys, key) != kCredentialKeys.end();
}

} // namespace

int PreferenceQueue::Read(std::string_view key, int fallback) {
    return Platform::Preferences().GetInt(key, fallback);
}

float PreferenceQueue::Read(std::string_view key, float fallback) {
    const float value = Platform::Preferences().GetFloat(key, fallback);
    // A stored NaN or infinity counts as missing.
    return std::isfinite(value) ? value : fallback;
}

std::string PreferenceQueue::Read(std::string_view key, const std::string& fallback) {
    // The fallback is not used for a credential.
    if (IsCredential(key))
        return Platform::Credentials().Get(std::string(key));
    return Platform::Preferences().GetString(key, fallback);
}

void PreferenceQueue::Flush() {
    PreferenceStore& store = Platform::Preferences();
    for (const auto& [key, value] : m_Ints)
        store.SetInt(key, value);
    for (const auto& [key, value] : m_Texts) {
        if (IsCredential(key))
            Platform::Credentials().Set(std::string(key), value);
        else
            store.SetString(key, value);
    }
    for (const auto& [key, value] : m_Floats)
        store.SetFloat(key, value);
    // Must stay after the writes, or a deleted key would come back.
    for (const std::string_view key : m_Deletions) {
        if (IsCredential(key))
            Platform::Credentials().Delete(std::string(key));
        else
            store.DeleteKey(key);
    }
    // Otherwise the next Flush would repeat this batch.
    Clear();
}

void PreferenceQueue::DeleteAll() {
    // Without this, a later Flush would bring back values queued before the wipe.
    Clear();
    Platform::Preferences().DeleteAll();
    for (const std::string_view key : kCredentialKeys)
        Platform::Credentials().Delete(std::string(key));
}

void PreferenceQueue::Clear() {
    m_Ints.clear();
    m_Texts.clear();
    m_Floats.clear();
    m_Deletions.clear();
}

} // namespace plink
