#pragma once

#include <string>

namespace Brimvale {

/// The scenery of a track, as far as the race needs to know it.
class ITrackVisuals {
public:
    virtual ~ITrackVisuals() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// Shows the scenery of another track in place of this one's.
    virtual void SetToTrackVisualsByID(const std::string& trackShortCode) = 0;
    virtual void Tick() = 0;
};

class NullTrackVisuals final : public ITrackVisuals {
public:
    void Enable() override {}
    void Disable() override {}
    void SetToTrackVisualsByID(const std::string& /*trackShortCode*/) override {}
    void Tick() override {}
};

}  // namespace Brimvale
