#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

class OpenFile {
public:
    OpenFile(fs::path file, int flags)
        : file(std::move(file)), flags(flags), descriptor(open(this->file.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {
        if (descriptor < 0) Fail();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string contents;
        std::array<char, 65536> buffer;
        for (;;) {
            const ssize_t count = read(descriptor, buffer.data(), buffer.size());
            if (count == 0) return contents;
            if (count > 0) contents.append(buffer.data(), static_cast<size_t>(count));
            if (count < 0 && errno != EINTR) Fail();
        }
    }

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

private:
    [[noreturn]] void Fail() const {
        const int code = errno;
        const char* verb = (flags & O_WRONLY) != 0 ? "write" : "read";
        throw std::system_error(code, std::generic_category(), fmt::format("Cannot {} {}", verb, file.string()));
    }

    fs::path file;
    int flags;
    int descriptor;
};

}  // namespace

std::string ReadFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& file, std::string_view contents) {
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    try {
        const OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(contents);
        output.Sync();
        fs::rename(draft, file);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw std::system_error(error.code(), "Cannot write " + file.string());
    }
    // The new name is durable only once its folder is.
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void AppendToFile(const fs::path& file, std::string_view contents) {
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(contents);
}

std::vector<fs::path> AssetRoots() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (const fs::path installed = prefix / "share/vexel"; fs::is_directory(installed)) return {installed};
    return {prefix / "assets", prefix / "generated"};
}

}  // namespace Engine
