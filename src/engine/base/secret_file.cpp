#include "engine/base/secret_file.h"

#include "engine/base/crypto.h"
#include "engine/base/files.h"

namespace Engine {
namespace {

constexpr size_t kSecretBytes = 32;
/// Room for a secret of any usual length, written by hand with a comment; a longer file is not a key.
constexpr size_t kMostKeyFileBytes = 1024;

// Linking fails when the name is taken, where renaming would replace a secret that is already in use.
void CreateUnlessPresent(const std::filesystem::path& file) {
    const std::filesystem::path draft = file.string() + "." + SecureRandomHex(4);
    WriteFileAtomically(draft, SecureRandomHex(kSecretBytes));
    std::error_code error;
    std::filesystem::create_hard_link(draft, file, error);
    if (error && error != std::errc::file_exists)
        std::filesystem::rename(draft, file);  // No links on this file system.
    std::filesystem::remove(draft, error);
}

}  // namespace

std::string ReadOrCreateSecret(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) CreateUnlessPresent(file);
    std::string secret = ReadFile(file, kMostKeyFileBytes);
    secret.erase(secret.find_last_not_of(" \r\n") + 1);
    if (secret.empty()) throw std::runtime_error("The key file " + file.string() + " is empty.");
    return secret;
}

}  // namespace Engine
