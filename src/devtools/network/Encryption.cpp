/*
 * Wraps the platform's AES calls so that an empty or refused argument becomes an exception, and
 * tries them once at the start. OnStart encrypts a sentence, posts it and decrypts it locally
 * without waiting for the server, whose answer WaitForRequest logs later. Keys, IVs and
 * ciphertexts are raw bytes held in strings, and AsAscii is applied only to what is logged or
 * posted.
 */
#include "devtools/network/Encryption.h"

#include "devtools/network/ServerAddress.h"
#include "foundation/Logging.h"
#include "platform/Platform.h"
#include "platform/cloud/HttpClient.h"
#include "platform/device/Crypto.h"

#include <algorithm>
#include <stdexcept>

namespace plink {
namespace {

// 32 bytes make a 256-bit AES key.
constexpr std::size_t kKeyBytes = 32;

// Tests text, key and IV in that order and names the first that is empty: if text and key are both
// empty, only the text is reported.
void RequireArguments(std::string_view text, const char* textName, std::string_view key, std::string_view iv) {
    if (text.empty() || key.empty() || iv.empty())
        throw std::invalid_argument(std::string("Value cannot be empty: ") + (text.empty()  ? textName
                                                                              : key.empty() ? "Key"
                                                                                            : "IV"));
}

// Bytes above 127 become question marks.
std::string AsAscii(std::string bytes) {
    // The byte is taken as unsigned because plain char may be signed, and then no value would
    // exceed 127. The length stays the same, but the replaced bytes cannot be recovered: 65 stays
    // the letter A, while 200 becomes a question mark.
    std::ranges::replace_if(
        bytes, [](unsigned char byte) { return byte > 127; }, '?');
    return bytes;
}

} // namespace

std::string Encryption::EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key,
                                                 std::string_view iv) {
    RequireArguments(plainText, "plainText", key, iv);
    // An empty result means that the cipher refused the arguments, and it becomes the exception
    // below.
    if (auto cipherText = Crypto::AesEncrypt(plainText, key, iv))
        return *cipherText;
    throw std::invalid_argument("The key or the IV has a length that AES does not take");
}

// Needs the key and the IV that the text was encrypted under.
std::string Encryption::DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key,
                                                   std::string_view iv) {
    RequireArguments(cipherText, "cipherText", key, iv);
    if (auto plainText = Crypto::AesDecrypt(cipherText, key, iv))
        return *plainText;
    throw std::invalid_argument("The text does not decrypt under this key and IV");
}

void Encryption::OnStart() {
    const std::string original = "Here is some data to encrypt!";
    try {
        const std::string key = Crypto::RandomBytes(kKeyBytes);
        const std::string iv = Crypto::RandomBytes(Crypto::kAesBlockBytes);
        // The sentence has 29 bytes, and padding fills it up to two blocks of 16, so the
        // ciphertext has 32.
        const std::string encrypted = EncryptStringToBytes_Aes(original, key, iv);
        Logging::Log("========= encrypted: " + AsAscii(encrypted));
        Platform::Http().PostForm(ScriptAddress(Platform::Settings().testServerUrl, "Server/test.php"),
                                  {{"str", AsAscii(encrypted)}, {"key", AsAscii(key)}, {"IV", AsAscii(iv)}},
                                  {this, &Encryption::WaitForRequest});
        // Works on the raw bytes, not on the posted copies, so the result does not depend on
        // AsAscii or on the server.
        const std::string roundTrip = DecryptStringFromBytes_Aes(encrypted, key, iv);
        Logging::Log("============== Original: " + original);
        Logging::Log("============== Round Trip: " + roundTrip);
    } catch (const std::invalid_argument& error) {
        // Ends the trial with a log line when either cipher call throws. If only the decryption
        // fails, the post has already been handed over.
        Logging::Log(std::string("Error: ") + error.what());
    }
}

// Receives success and failure alike, and logs the server's text in the one case and the error in
// the other.
void Encryption::WaitForRequest(const HttpAnswer& answer) {
    Logging::Log(answer.Succeeded() ? "============ Result from server: " + answer.body
                                    : "======= EEEEHH!!! " + answer.error);
}

} // namespace plink
