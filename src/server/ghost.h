#pragma once

#include <cstdint>
#include <string>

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

    /// Whether the text is Base64 of a recording of this version whose length matches its header. What the frames say
    /// can be checked only against the road, so the client does that.
    static bool IsWellFormed(const std::string& recording);
};

}  // namespace Server
