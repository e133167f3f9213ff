#pragma once

#include <cstdint>
#include <string>

namespace Brimvale {

class BattlePlayer;

/// Shows the reasons for a racer's stunt points one after another. A reason stays for some seconds, but gives way
/// sooner while others are waiting.
class StuntReasonTicker {
public:
    /// Once a frame, with the server clock's ticks. Takes at most one record off the racer's queue.
    void Update(BattlePlayer& racer, std::int64_t nowTicks);
    /// Empty when there is nothing to show.
    const std::string& Reason() const { return reason; }

private:
    std::string reason;
    std::int64_t nextStuntPointReasonTime = 0;
};

}  // namespace Brimvale
