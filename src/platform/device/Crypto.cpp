/*
 * Wraps OpenSSL's random numbers, Base64, AES-CBC, digests and password hashing for byte strings.
 * In, Out and Size adapt those strings to the library's pointer and int arguments. Unusable input
 * to AES or to Base64 decoding gives an empty optional, whereas a failure of the random source,
 * MD5 or the password hash goes to Log::Fatal.
 */
#include "platform/device/Crypto.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace plink::Crypto {
namespace {

// Part of the result: hashes made with another count no longer match the same password and salt.
constexpr int kPasswordRounds = 600'000;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes lengths as int here, so inputs must stay below 2 GiB.
int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// The key's length alone chooses the variant. Other lengths give null, which RunAes turns into an
// empty optional.
const EVP_CIPHER* AesFor(size_t keyBytes) {
    switch (keyBytes) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    const EVP_CIPHER* cipher = AesFor(key.size());
    if (!cipher || iv.size() != kAesBlockBytes)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // OpenSSL pads to whole blocks, adding a full one when the input already fits: 5 bytes encrypt
    // to 16, and 16 bytes to 32. One extra block is therefore always room enough.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // Final writes behind what Update produced, hence the offset by body. When decrypting, it
    // fails on wrong padding, which a wrong key usually causes but not always, so a result does
    // not prove the key.
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

} // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), Size(bytes)) != 1)
        Log::Fatal("[Crypto] The system has no source of random bytes.");
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the zero that
    // EVP_EncodeBlock appends. For 5 bytes that is 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked here.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // The padding is counted from the first "=" to the end. "QQ==" has 2 and passes, "Q=Q=" has 3
    // and fails, and "QQ=Q" has 2 but does not end in "=".
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && digits.back() != '='))
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), Size(digits)) != Size(bytes))
        return std::nullopt;
    // The decoder counts padding as zero bytes. "QUI=" decodes to 3 bytes, and dropping one leaves
    // "AB".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

// Two lower-case digits for each byte, so 10 becomes "0a".
std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(plain, key, iv, true);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(cipher, key, iv, false);
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string Md5(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), &size, EVP_md5(), nullptr))
        Log::Fatal("[Crypto] A digest cannot be made.");
    // The buffer has room for OpenSSL's largest digest and is cut to the 16 bytes of MD5.
    digest.resize(size);
    return digest;
}

// Derives 32 bytes with PBKDF2 over HMAC-SHA-256. The same password and salt give the same result,
// so the salt must be kept to check a password later.
std::string HashPassword(std::string_view password, std::string_view salt) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), kPasswordRounds, EVP_sha256(),
                           Size(digest), Out(digest)))
        Log::Fatal("[Crypto] A password cannot be hashed.");
    return digest;
}

} // namespace plink::Crypto
