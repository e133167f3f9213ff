#pragma once

#include <span>
#include <string_view>

namespace Brimvale {

struct RoadPiece;

/// The component on a track's root object that reacts to the event IDs of its road pieces.
class ITrackEvents {
public:
    virtual ~ITrackEvents() = default;

    /// Asked while the track's file is checked, before the component has woken.
    virtual bool HandlesEvent(std::string_view eventID) const = 0;
    /// Whether a car that reaches a piece with this ID counts a lap there.
    virtual bool CountsLap(std::string_view /*eventID*/) const { return false; }
};

/// Metres from the start to where a lap is counted: the whole of a road that closes, as a car counts its lap by coming
/// round to the start; on a road that does not, the start of its first piece whose event counts a lap, or else its end.
float LapDistance(std::span<const RoadPiece> road, const ITrackEvents* events);

}  // namespace Brimvale
