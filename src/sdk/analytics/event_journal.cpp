/*
 * Passes each analytics event to the listeners and, if a file is set, appends it there as one line
 * of JSON, within a size limit.
 */
#include "sdk/analytics/event_journal.h"

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Sdk {
namespace {

std::string ToLine(const JournalEntry& entry) {
    Engine::Json parameters = Engine::Json::object();
    for (const auto& [name, value] : entry.Parameters) {
        // The visit keeps the type of the value, so a number or a boolean is not turned into text.
        parameters[name] = std::visit([](const auto& plain) { return Engine::Json(plain); }, value);
    }
    const Engine::Json line = {{"time", Engine::Clock().UtcMs()},
                               {"service", entry.Service},
                               {"event", entry.Name},
                               {"parameters", parameters}};
    return Engine::ToText(line) + "\n";
}

}  // namespace

void EventJournal::Record(const JournalEntry& entry) {
    // Listeners come first, so they hear of an event even when no file is written.
    Recorded(entry);
    if (file.empty()) return;
    try {
        Append(ToLine(entry));
    } catch (const std::system_error& error) {
        // Not an error entry: those are reported to analytics, which would come back here.
        Engine::Log::Warning(std::string("Events are no longer recorded. ") + error.what());
        file.clear();
    }
}

void EventJournal::Append(const std::string& line) {
    // Such a line would not fit even into an empty file.
    if (line.size() > maxBytes) return;
    // The check comes before the write, so the file stays within the limit. At the default of
    // 524288 bytes, a file of 524200 and a line of 100 would make 524300, so the file is renamed
    // and the line starts a new one.
    if (std::filesystem::exists(file) && std::filesystem::file_size(file) + line.size() > maxBytes) {
        std::filesystem::rename(file, file.string() + ".old");
    }
    Engine::AppendToFile(file, line);
}

}  // namespace Sdk
