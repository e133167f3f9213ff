#pragma once

#include <string_view>

namespace Brimvale {

class BattlePlayer;
class BattleState;

/// The moments of a race that its tick raises.
enum class RaceMoment {
    CountdownEnded,  ///< In the first racing tick.
    GameEnded,       ///< In the tick that built the result of a race run to its end, and not of one that was left.
};

/// A track's script as its race sees it. The race calls it from inside its tick, so that what the script does to the
/// race happens in the same tick at any frame rate.
class IRaceScript {
public:
    virtual ~IRaceScript() = default;

    /// The road pieces of one event ID have been left for those of another; the new ones' come after this.
    virtual void RacerLeftStretch(std::string_view eventID, BattleState& race, BattlePlayer& racer) = 0;
    virtual void RacerEnteredStretch(std::string_view eventID, BattleState& race, BattlePlayer& racer) = 0;
    /// In every tick in which the racer is on such a piece.
    virtual void RacerOnStretch(std::string_view eventID, BattleState& race, BattlePlayer& racer) = 0;
    /// With the local racer as the one concerned.
    virtual void Reach(RaceMoment moment, BattleState& race) = 0;
};

}  // namespace Brimvale
