#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// These throw `std::system_error` with a sentence that names the file.

std::string ReadFile(const std::filesystem::path& file);
/// At most that many bytes from the start, so that a huge or endless file costs no more than that.
std::string ReadFileHead(const std::filesystem::path& file, std::size_t mostBytes);
/// At most that many bytes from the end of a regular file.
std::string ReadFileTail(const std::filesystem::path& file, std::size_t mostBytes);
/// After a crash or a full disk the file holds either its old or its new contents. Only its owner can read it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);
/// Appends all of the text or, when that fails, none of it.
void AppendToFile(const std::filesystem::path& file, std::string_view contents);
/// Removes the drafts that WriteFileAtomically leaves in the folder when its process is killed mid-write. Only for a
/// folder that no other process writes to, such as one held by a FileLock. Returns how many it removed.
int RemoveDrafts(const std::filesystem::path& folder);

/// An advisory lock on a file, held while this lives. The system lets go of it when the process ends however it ends,
/// so a killed holder leaves nothing stale.
class FileLock {
public:
    /// Makes the file when it is missing. Nothing when another open file holds the lock, in this process or another.
    static std::optional<FileLock> TryTake(const std::filesystem::path& file);

    FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

/// The folders that hold the assets of the running program, in the build tree or installed.
std::vector<std::filesystem::path> AssetRoots();

}  // namespace Engine
