#pragma once

#include <optional>
#include <string>

namespace plink {

// The chat's cipher: AES-CBC under the key that the chat server also holds. The key, ciphertexts and IVs are Base64
// text unless they are called bytes. What is empty, is not Base64 or does not decrypt throws std::invalid_argument,
// whose message never holds the key.
class KeyStorage {
public:
    explicit KeyStorage(std::string key) : sosi(std::move(key)) {}
    // With the deployment's chat key; none if it has none.
    static std::optional<KeyStorage> Load();

    static std::string GenerateNewIV();
    std::string EncryptMessageCustomIV(std::string_view msg, std::string_view iv) const;
    std::string DecryptMessageCustomIV(std::string_view encrypted, std::string_view iv) const;
    std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view ivBytes) const;
    std::string DecryptStringFromBytes_Aes(std::string_view strText, std::string_view ivBytes) const;

    // The combined form, in which a message carries its own IV behind a marker. The server's marker is not ours; an
    // answer without it is logged as an error and gives an empty text.
    std::string EncryptMessage(std::string_view msg) const;
    std::string DecryptMessage(std::string_view encrypted) const;

    const std::string& GetKey() const { return sosi; }

private:
    std::string sosi;
};

} // namespace plink
