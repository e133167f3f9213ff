#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Brimvale {

class BattlePlayer;

/// The largest field that a track may have.
inline constexpr int kMaxRacers = 4;

/// The racers of a race by slot; slot 0 is the local racer. They are shared so that the race view, which is left
/// after the race, can still read them while it cleans up.
using Racers = std::vector<std::shared_ptr<BattlePlayer>>;

/// Some of a race's racers. Making one allocates nothing, so it may be done in every tick.
class RacerSelection {
public:
    void Add(BattlePlayer* racer) { racers.at(count++) = racer; }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    BattlePlayer* operator[](std::size_t index) const { return racers[index]; }
    BattlePlayer* const* begin() const { return racers.data(); }
    BattlePlayer* const* end() const { return racers.data() + count; }

private:
    std::array<BattlePlayer*, kMaxRacers> racers{};
    std::size_t count = 0;
};

}  // namespace Brimvale
