/*
 * Wraps OpenSSL for Base64 both ways, SHA-256 and HMAC digests in lower-case hexadecimal, the
 * comparison of secrets, and random identifiers. Random bytes come from `SecureRandomBytes`, which
 * throws when the generator fails, so no identifier is built from an unfilled buffer. Malformed
 * Base64, in contrast, is an ordinary result without a value.
 */
#include "engine/base/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

using Digest = std::array<uint8_t, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(std::span<const uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::vector<uint8_t> SecureRandomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no source of secure random numbers.");
    }
    return bytes;
}

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. OpenSSL also writes a
    // closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    // OpenSSL would accept blanks and misplaced padding, and counts the padding as data.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // This is everything from the first character outside the alphabet on, so "TQ=a" yields "=a"
    // and is refused. If there is no such character, `min` turns `npos` into the size and the
    // padding is empty.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) return std::nullopt;

    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    if (!text.empty() && EVP_DecodeBlock(bytes.data(), Bytes(text), static_cast<int>(text.size())) < 0) {
        return std::nullopt;
    }
    // "TWE=" decodes to 3 bytes, the last of which stands for the padding, and is cut to 2.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Sha256Hex(std::string_view data) {
    Digest digest{};
    SHA256(Bytes(data), data.size(), digest.data());
    return Hex(digest);
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    Digest digest{};
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(), digest.data(),
              nullptr)) {
        throw std::runtime_error("Signing failed.");
    }
    return Hex(digest);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string SecureRandomHex(size_t byteCount) {
    return Hex(SecureRandomBytes(byteCount));
}

std::string NewGuid() {
    auto bytes = SecureRandomBytes(16);
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // The version.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // The variant.
    std::string guid = Hex(bytes);
    // The ascending order matters, since each position counts the hyphens already inserted: the
    // second belongs after 12 digits, at 12 + 1 = 13.
    for (const size_t position : {8, 13, 18, 23}) guid.insert(position, 1, '-');
    return guid;
}

}  // namespace Engine
