/*
 * Ties a folder on disk to the life of one object: the constructor makes it and the destructor
 * removes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

/// A new empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "vexel-XXXXXX";
        // `mkdtemp` replaces the X's in the buffer itself, so the path is taken only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
        path = pattern;
    }
    // A copy would remove the same folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // A destructor must not throw, so what cannot be removed stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace Engine
