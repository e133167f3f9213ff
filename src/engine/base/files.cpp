#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A draft is named after its file and the writing thread, such as "settings.json.4242.tmp".
constexpr std::string_view kDraftEnding = ".tmp";

constexpr mode_t kOwnerOnly = 0600;

class OpenFile {
public:
    // Opening a pipe waits for its other end, which a pipe put where a file belongs never gets. Without that wait a
    // read finds the end at once, and a write fails, unless a peer is there; then they wait for it as usual.
    OpenFile(fs::path file, int flags)
        : file(std::move(file)),
          flags(flags),
          descriptor(open(this->file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kOwnerOnly)) {
        if (descriptor < 0) Fail();
        if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) Fail();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    std::string ReadUpTo(size_t mostBytes) const {
        std::string contents;
        std::array<char, 65536> buffer;
        while (contents.size() < mostBytes) {
            const ssize_t count = read(descriptor, buffer.data(), std::min(buffer.size(), mostBytes - contents.size()));
            if (count == 0) break;
            if (count > 0) contents.append(buffer.data(), static_cast<size_t>(count));
            if (count < 0 && errno != EINTR) Fail();
        }
        return contents;
    }

    void SkipTo(off_t offset) const {
        if (lseek(descriptor, offset, SEEK_SET) < 0) Fail();
    }

    off_t Size() const {
        struct stat status {};
        if (fstat(descriptor, &status) != 0) Fail();
        return status.st_size;
    }

    int Release() { return std::exchange(descriptor, -1); }

    void Write(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = write(descriptor, contents.data(), contents.size());
            if (count > 0) contents.remove_prefix(static_cast<size_t>(count));
            if (count < 0 && errno != EINTR) Fail();
        }
    }

    void Sync() const {
        if (fsync(descriptor) != 0) Fail();
    }

    int Descriptor() const { return descriptor; }

    [[noreturn]] void Fail() const {
        const int code = errno;
        const char* verb = (flags & (O_WRONLY | O_RDWR)) != 0 ? "write" : "read";
        throw std::system_error(code, std::generic_category(), fmt::format("Cannot {} {}", verb, file.string()));
    }

private:
    fs::path file;
    int flags;
    int descriptor;
};

/// A refusal that is a whole sentence of its own, with no system message after it.
class Refusal : public std::system_error {
public:
    Refusal(std::errc code, std::string message)
        : std::system_error(std::make_error_code(code)), message(std::move(message)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

/// Where a write to that path lands: the end of its chain of links, which need not exist yet.
fs::path FollowLinks(const fs::path& file) {
    constexpr int kMostLinks = 40;  // As the system follows.
    fs::path target = file;
    for (int links = 0;; ++links) {
        std::error_code failure;
        const fs::file_status status = fs::symlink_status(target, failure);
        if (failure && failure != std::errc::no_such_file_or_directory)
            throw std::system_error(failure, "Cannot write " + file.string());
        if (!fs::is_symlink(status)) return target;
        if (links == kMostLinks)
            throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                    "Cannot write " + file.string());
        const fs::path next = fs::read_symlink(target);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

}  // namespace

FileTooLarge::FileTooLarge(const fs::path& file, size_t mostBytes)
    : std::system_error(std::make_error_code(std::errc::file_too_large)),
      message(
          fmt::format("Cannot read {}, as it holds more than the {} bytes that it may.", file.string(), mostBytes)) {}

std::string ReadFile(const fs::path& file, size_t mostBytes) {
    const OpenFile input(file, O_RDONLY);
    std::string contents = input.ReadUpTo(mostBytes == std::numeric_limits<size_t>::max() ? mostBytes : mostBytes + 1);
    if (contents.size() > mostBytes) throw FileTooLarge(file, mostBytes);
    return contents;
}

std::string ReadFileHead(const fs::path& file, size_t mostBytes) {
    return OpenFile(file, O_RDONLY).ReadUpTo(mostBytes);
}

std::string ReadFileTail(const fs::path& file, size_t mostBytes) {
    const OpenFile input(file, O_RDONLY);
    const auto size = static_cast<size_t>(input.Size());
    if (size > mostBytes) input.SkipTo(static_cast<off_t>(size - mostBytes));
    return input.ReadUpTo(mostBytes);
}

void WriteFileAtomically(const fs::path& file, std::string_view contents) {
    const fs::path target = FollowLinks(file);
    std::error_code absent;
    if (const fs::file_status status = fs::status(target, absent); fs::exists(status) && !fs::is_regular_file(status)) {
        const std::string links = target == file ? "" : ", which links to " + target.string();
        throw Refusal(std::errc::invalid_argument,
                      fmt::format("Cannot write {}{}, as it is not a regular file.", file.string(), links));
    }
    const fs::path draft = fmt::format("{}.{}{}", target.string(), gettid(), kDraftEnding);
    try {
        const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(contents);
        output.Sync();
        fs::rename(draft, target);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::system_error(error.code(), "Cannot write " + file.string());
    }
    // The new name is durable only once its folder is.
    OpenFile(fs::absolute(target).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

// A draft may be written through a draft of its own, as a copy that is put in place of another is.
bool IsDraftOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file)) return false;
    name.remove_prefix(file.size());
    if (name.empty()) return false;
    while (!name.empty()) {
        const size_t end = name.find(kDraftEnding);
        if (end == std::string_view::npos || end < 2 || name.front() != '.') return false;
        const std::string_view number = name.substr(1, end - 1);
        if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return false;
        name.remove_prefix(end + kDraftEnding.size());
    }
    return true;
}

int RemoveDrafts(const fs::path& folder, std::span<const std::string_view> files) {
    int removed = 0;
    std::error_code failure;
    for (const auto& entry : fs::directory_iterator(folder, failure)) {
        const std::string name = entry.path().filename().string();
        const bool isDraft = std::ranges::any_of(files, [&](std::string_view file) { return IsDraftOf(name, file); });
        // A folder, a device or a link of that name is not a draft that this wrote, nor is a file of another user's,
        // such as one in a shared folder.
        struct stat status {};
        const bool isOwnFile =
            lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
        if (isDraft && isOwnFile && fs::remove(entry.path(), failure)) ++removed;
    }
    return removed;
}

void AppendToFile(const fs::path& file, std::string_view contents) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND);
    const off_t size = output.Size();
    try {
        output.Write(contents);
    } catch (const std::system_error&) {
        // A full disk takes part of the text; a torn last line would spoil the next one appended.
        if (ftruncate(output.Descriptor(), size) != 0) output.Fail();
        throw;
    }
}

std::optional<FileLock> FileLock::TryTake(const fs::path& file) {
    OpenFile lockFile(file, O_RDWR | O_CREAT);
    if (flock(lockFile.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return std::nullopt;
        lockFile.Fail();
    }
    return FileLock(lockFile.Release());
}

std::optional<FileLock> FileLock::TryTakeFolder(const fs::path& folder) {
    OpenFile held(folder, O_RDONLY | O_DIRECTORY);
    if (flock(held.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return std::nullopt;
        held.Fail();
    }
    return FileLock(held.Release());
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

std::vector<fs::path> AssetRoots() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (const fs::path installed = prefix / "share/vexel"; fs::is_directory(installed)) return {installed};
    return {prefix / "assets", prefix / "generated"};
}

}  // namespace Engine
