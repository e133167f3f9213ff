#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace Brimvale {

class BattlePlayer;

/// Shows the reasons for a racer's stunt points one after another. A reason stays for some seconds, but gives way
/// sooner while others are waiting.
class StuntReasonTicker {
public:
    /// Whether some other part of the display is telling of a stunt with this reason just now.
    using ToldElsewhere = std::function<bool(const std::string& reason)>;

    /// Once a frame, with the server clock's ticks. Takes at most one record off the racer's queue. A record whose
    /// reason was told elsewhere when it came in goes without a word, and leaves the reason on show and its pace as
    /// they were: records may wait seconds for their turn, and by then the other telling is over.
    void Update(BattlePlayer& racer, std::int64_t nowTicks, const ToldElsewhere& toldElsewhere = {});
    /// Empty when there is nothing to show.
    const std::string& Reason() const { return reason; }

private:
    /// Marks the records that came in since the last frame.
    void NoteArrivals(const BattlePlayer& racer, const ToldElsewhere& toldElsewhere);

    std::string reason;
    std::int64_t nextStuntPointReasonTime = 0;
    std::deque<bool> queuedToldElsewhere;  ///< One for each record on the racer's queue, oldest first.
};

}  // namespace Brimvale
