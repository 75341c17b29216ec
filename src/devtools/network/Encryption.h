#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace plink {

struct HttpAnswer;

// Tries AES and a form post, once, when it starts: it encrypts a sentence under a key made for the occasion, posts both
// to the test server and logs the answer and a round trip of its own. The first one lasts until the program ends.
class Encryption : public Singleton<Encryption> {
public:
    // AES-CBC with PKCS#7 padding, on raw bytes. Both throw std::invalid_argument, naming the argument that is empty
    // or saying that the cipher refused them.
    static std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key, std::string_view iv);
    static std::string DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key,
                                                  std::string_view iv);

private:
    void Initialise() override { KeepFirstPersistent(); }
    void OnStart() override;
    void WaitForRequest(const HttpAnswer& answer);
};

} // namespace plink
