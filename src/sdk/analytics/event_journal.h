#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"

namespace Sdk {

using EventValue = std::variant<bool, int64_t, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

struct JournalEntry {
    std::string Service;
    std::string Name;
    EventParameters Parameters;
};

/// Where the analytics kits put their events: a local file with one JSON object a line. Nothing leaves the machine.
/// When the file is full it replaces its one predecessor, "<name>.old". For the main thread only.
class EventJournal {
public:
    static constexpr uintmax_t kDefaultMaxBytes = 512 << 10;

    /// An empty path writes nothing.
    explicit EventJournal(std::filesystem::path file = {}, uintmax_t maxBytes = kDefaultMaxBytes)
        : file(std::move(file)), maxBytes(maxBytes) {}

    /// Never throws: if the file cannot be written, it warns once and stops writing.
    void Record(const JournalEntry& entry);

    Engine::Event<const JournalEntry&> Recorded;

private:
    void Append(const std::string& line);

    std::filesystem::path file;
    uintmax_t maxBytes;
};

}  // namespace Sdk
