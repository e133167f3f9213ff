#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {

// These throw `std::system_error` with a sentence that names the file.

/// Thrown for a file that holds more than it may, as an endless device or pipe does.
class FileTooLarge : public std::system_error {
public:
    FileTooLarge(const std::filesystem::path& file, std::size_t mostBytes);
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

/// No file that the program reads is larger; each kind of file names its own, smaller, limit.
constexpr std::size_t kMostReadBytes = std::size_t{1} << 30;

/// The whole file, which holds at most that many bytes, or else throws `FileTooLarge`.
std::string ReadFile(const std::filesystem::path& file, std::size_t mostBytes = kMostReadBytes);
/// At most that many bytes from the start, so that a huge or endless file costs no more than that.
std::string ReadFileHead(const std::filesystem::path& file, std::size_t mostBytes);
/// At most that many bytes from the end of a regular file.
std::string ReadFileTail(const std::filesystem::path& file, std::size_t mostBytes);
/// After a crash or a full disk the file holds either its old or its new contents. Only its owner can read it. A link
/// is followed, so that its target gets the contents and the link stays; a target that is not a regular file, such as a
/// device or a pipe, is refused.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);
/// Appends all of the text or, when that fails, none of it.
void AppendToFile(const std::filesystem::path& file, std::string_view contents);
/// Removes the drafts that WriteFileAtomically leaves in the folder when its process is killed mid-write, of the files
/// named only: a draft of any other name may be somebody else's. Only for a folder that no other process writes to,
/// such as one held by a FileLock. Returns how many it removed.
int RemoveDrafts(const std::filesystem::path& folder, std::span<const std::string_view> files);
/// Whether the name is that of a draft of the file, as WriteFileAtomically names them.
bool IsDraftOf(std::string_view name, std::string_view file);

/// An advisory lock on a file, held while this lives. The system lets go of it when the process ends however it ends,
/// so a killed holder leaves nothing stale.
class FileLock {
public:
    /// Makes the file when it is missing. Nothing when another open file holds the lock, in this process or another.
    static std::optional<FileLock> TryTake(const std::filesystem::path& file);
    /// Holds a folder itself, which no one can delete while it holds anything, as they could a lock file inside it.
    static std::optional<FileLock> TryTakeFolder(const std::filesystem::path& folder);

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
