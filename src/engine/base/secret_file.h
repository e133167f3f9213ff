#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The secret in that file. A missing file is first made, for its owner only, with a new unguessable secret; processes
/// that race to make it all get the same one. Throws `std::runtime_error` naming the file.
std::string ReadOrCreateSecret(const std::filesystem::path& file);

}  // namespace Engine
