/*
 * Carries out file operations below one data folder, using the standard file system library. Paths
 * first go through PersistentPath. The work then runs inside Attempt, which turns a file system
 * exception into an empty optional, except for the two stream openers, which test the stream and
 * give null.
 */
#include "core/dormant/file_system.h"

#include <algorithm>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/settings.h"

namespace Brimvale {
namespace {

namespace fs = std::filesystem;

/// What the action gives, or none when the file system fails it.
template <typename Action>
auto Attempt(Action action) -> std::optional<decltype(action())> {
    // std::filesystem::filesystem_error derives from std::system_error, so it is caught here.
    // Exceptions of other kinds, such as std::bad_alloc, still reach the caller.
    try {
        return action();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

IFileSystem::Paths List(const fs::path& folder, fs::file_type type) {
    IFileSystem::Paths paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // status() follows symbolic links, so a link to a folder is listed as a folder. Subfolders
        // are not entered.
        if (entry.status().type() == type) paths.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

template <typename Stream>
std::unique_ptr<Stream> Open(const fs::path& file) {
    auto stream = std::make_unique<Stream>(file, std::ios::binary);
    return stream->is_open() ? std::move(stream) : nullptr;
}

}  // namespace

HostFileSystem::HostFileSystem() : dataPath(Engine::DataFolder()) {}

bool HostFileSystem::CreateDirectory(const std::string& path) {
    // create_directories gives false when the folder is already there. Only has_value() counts, so
    // that is a success too.
    return Attempt([&] { return fs::create_directories(PersistentPath(path)); }).has_value();
}

std::optional<IFileSystem::Paths> HostFileSystem::EnumerateDirectories(const std::string& path) {
    return Attempt([&] { return List(PersistentPath(path), fs::file_type::directory); });
}

std::optional<IFileSystem::Paths> HostFileSystem::EnumerateFiles(const std::string& path) {
    return Attempt([&] { return List(PersistentPath(path), fs::file_type::regular); });
}

bool HostFileSystem::Delete(const std::string& path) {
    // As with CreateDirectory, the inner bool is ignored: removing a file that does not exist
    // succeeds.
    return Attempt([&] { return fs::remove(PersistentPath(path)); }).has_value();
}

bool HostFileSystem::Exists(const std::string& path) {
    return Attempt([&] { return fs::is_regular_file(PersistentPath(path)); }).value_or(false);
}

std::optional<IFileSystem::Bytes> HostFileSystem::Read(const std::string& path) {
    return Attempt([&] {
        const std::string contents = Engine::ReadFile(PersistentPath(path));
        return Bytes(contents.begin(), contents.end());
    });
}

bool HostFileSystem::Write(const std::string& path, const Bytes& data) {
    const auto write = [&] {
        Engine::WriteFileAtomically(PersistentPath(path), std::string(data.begin(), data.end()));
        // Attempt wraps the action's result in an optional, so the action has to return something.
        return true;
    };
    return Attempt(write).has_value();
}

std::unique_ptr<std::istream> HostFileSystem::OpenForRead(const std::string& path) {
    return Open<std::ifstream>(PersistentPath(path));
}

std::unique_ptr<std::ostream> HostFileSystem::OpenForWrite(const std::string& path) {
    // The stream does not create missing parent folders; without them the result is null.
    return Open<std::ofstream>(PersistentPath(path));
}

fs::path HostFileSystem::PersistentPath(const std::string& path) const {
    // With a data folder of "/data", "a/b" becomes "/data/a/b", while "/data/a/b" stays as it is.
    // Paths from the Enumerate methods can therefore be passed back in.
    return path.starts_with(dataPath) ? path : dataPath + "/" + path;
}

}  // namespace Brimvale
