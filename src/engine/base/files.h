#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// These throw `std::system_error` with a sentence that names the file.

std::string ReadFile(const std::filesystem::path& file);
/// After a crash or a full disk the file holds either its old or its new contents. Only its owner can read it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);
void AppendToFile(const std::filesystem::path& file, std::string_view contents);

/// The folders that hold the assets of the running program, in the build tree or installed.
std::vector<std::filesystem::path> AssetRoots();

}  // namespace Engine
