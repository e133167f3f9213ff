#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "race/ghost/format/record_reader.h"

namespace Server {

/// A recorded race on one road.
struct Ghost {
    static constexpr int32_t kRecorderVersion = 11;
    static constexpr size_t kMaxBytes = 128 << 10;  ///< Over ten minutes of racing.

    std::string DisplayName;
    std::string Car;
    int64_t CarLevel = 0;
    int64_t TimeMs = 0;
    std::string Recording;  ///< In Base64.

    /// The record, when the text is Base64 of a recording of this version whose length matches its header, and which
    /// passes the checks that the game makes before it plays one.
    static std::optional<Brimvale::CheckedRecord> Read(const std::string& recording);
    static bool IsWellFormed(const std::string& recording);
};

}  // namespace Server
