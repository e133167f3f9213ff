#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brimvale {

/// Files by path. A failure gives false, or none.
class IFileSystem {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Paths = std::vector<std::string>;

    virtual ~IFileSystem() = default;

    virtual bool CreateDirectory(const std::string& path) = 0;
    virtual std::optional<Paths> EnumerateDirectories(const std::string& path) = 0;
    virtual std::optional<Paths> EnumerateFiles(const std::string& path) = 0;
    virtual bool Delete(const std::string& path) = 0;
    /// True only for a file.
    virtual bool Exists(const std::string& path) = 0;
    virtual std::optional<Bytes> Read(const std::string& path) = 0;
    virtual bool Write(const std::string& path, const Bytes& data) = 0;
    virtual std::unique_ptr<std::istream> OpenForRead(const std::string& path) = 0;
    /// Creates or empties the file.
    virtual std::unique_ptr<std::ostream> OpenForWrite(const std::string& path) = 0;
};

/// The application's data folder. Paths are relative to it, unless they already begin with it.
class HostFileSystem final : public IFileSystem {
public:
    HostFileSystem();

    bool CreateDirectory(const std::string& path) override;
    std::optional<Paths> EnumerateDirectories(const std::string& path) override;
    std::optional<Paths> EnumerateFiles(const std::string& path) override;
    bool Delete(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::optional<Bytes> Read(const std::string& path) override;
    bool Write(const std::string& path, const Bytes& data) override;
    std::unique_ptr<std::istream> OpenForRead(const std::string& path) override;
    std::unique_ptr<std::ostream> OpenForWrite(const std::string& path) override;

private:
    std::filesystem::path PersistentPath(const std::string& path) const;

    std::string dataPath;
};

}  // namespace Brimvale
