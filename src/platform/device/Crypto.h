#pragma once

#include <optional>
#include <string>
#include <string_view>

// Ciphers, digests and encodings. Raw bytes travel in strings.
namespace plink::Crypto {

constexpr size_t kAesBlockBytes = 16;

// From the operating system, and so not repeatable: for keys and tokens, never for play.
std::string RandomBytes(size_t count);

std::string ToBase64(std::string_view bytes);
// Nothing unless the text is padded Base64. White space is ignored.
std::optional<std::string> FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);

// AES in CBC mode with PKCS#7 padding. Nothing unless the key has 16, 24 or 32 bytes and the IV 16, or when the
// ciphertext does not decrypt.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Sha256(std::string_view bytes);
// Broken for security; only for what an object store reports as the digest of what it has stored.
std::string Md5(std::string_view bytes);
// A digest that is slow on purpose.
std::string HashPassword(std::string_view password, std::string_view salt);

} // namespace plink::Crypto
