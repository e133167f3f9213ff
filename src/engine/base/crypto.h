#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string EncodeBase64(std::span<const uint8_t> bytes);
/// None unless the text is well-formed, padded Base64.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(std::string_view key, std::string_view data);
/// Takes the same time wherever the texts differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Unguessable; two hexadecimal digits a byte.
std::string SecureRandomHex(size_t byteCount);
/// An unguessable version 4 GUID in the usual 8-4-4-4-12 form.
std::string NewGuid();

}  // namespace Engine
