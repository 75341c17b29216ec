/*
 * Turns chat text into Base64 AES ciphertext and back with one key. Calls go down a ladder: the
 * combined form makes or splits off the IV, the CustomIV form decodes it to bytes, and the _Aes
 * form decodes the key and calls Encryption. The key is decoded on use and not in Load, so a key
 * that is not Base64 throws at the first message.
 */
#include "devtools/network/KeyStorage.h"

#include "devtools/network/Encryption.h"
#include "foundation/Logging.h"
#include "platform/Platform.h"
#include "platform/device/Crypto.h"

#include <stdexcept>

namespace plink {
namespace {

constexpr const char* kOutgoingMarker = "----IV----";
constexpr std::string_view kIncomingMarker = "-----intravenous-----";

std::string Decoded(std::string_view text, const char* name) {
    if (auto bytes = Crypto::FromBase64(text))
        return *bytes;
    throw std::invalid_argument(std::string("Value is not Base64: ") + name);
}

} // namespace

std::optional<KeyStorage> KeyStorage::Load() {
    const std::string& key = Platform::Settings().chatKey;
    return key.empty() ? std::nullopt : std::optional(KeyStorage(key));
}

// One AES block of random bytes: 16 bytes make 24 Base64 characters.
std::string KeyStorage::GenerateNewIV() {
    return Crypto::ToBase64(Crypto::RandomBytes(Crypto::kAesBlockBytes));
}

std::string KeyStorage::EncryptMessageCustomIV(std::string_view msg, std::string_view iv) const {
    return EncryptStringToBytes_Aes(msg, Decoded(iv, "IV"));
}

std::string KeyStorage::DecryptMessageCustomIV(std::string_view encrypted, std::string_view iv) const {
    return DecryptStringFromBytes_Aes(encrypted, Decoded(iv, "IV"));
}

std::string KeyStorage::EncryptStringToBytes_Aes(std::string_view plainText, std::string_view ivBytes) const {
    return Crypto::ToBase64(Encryption::EncryptStringToBytes_Aes(plainText, Decoded(sosi, "Key"), ivBytes));
}

std::string KeyStorage::DecryptStringFromBytes_Aes(std::string_view strText, std::string_view ivBytes) const {
    return Encryption::DecryptStringFromBytes_Aes(Decoded(strText, "cipherText"), Decoded(sosi, "Key"), ivBytes);
}

std::string KeyStorage::EncryptMessage(std::string_view msg) const {
    // A new IV for each message makes equal texts give different ciphertexts under the one key.
    const std::string iv = GenerateNewIV();
    return EncryptMessageCustomIV(msg, iv) + kOutgoingMarker + iv;
}

std::string KeyStorage::DecryptMessage(std::string_view encrypted) const {
    const std::size_t marker = encrypted.find(kIncomingMarker);
    if (marker == std::string_view::npos) {
        Logging::LogError("Server Response: Corrupted return!");
        return {};
    }
    // The marker is 21 characters long, so when it is found at 24 the ciphertext is characters 0
    // to 23 and the IV starts at 45.
    return DecryptMessageCustomIV(encrypted.substr(0, marker), encrypted.substr(marker + kIncomingMarker.size()));
}

} // namespace plink
