#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "race/ai/ai_battle_input.h"

namespace Brimvale {

class AIData;
class GameHost;

/// Drives the local racer while the hint tables learn from it: a computer driver with a character of its own, which
/// also starts drifting some way before the bends. It never boosts while braking, which no table can hold.
class HintTeacher {
public:
    HintTeacher(BattleState& race, Engine::Random& random);

    /// Tick at which each lap ended, counted from the start of the race.
    const std::vector<int>& LapEnds() const { return lapEnds; }

private:
    void Drive(IBattleInput& input);

    BattleState& race;
    const AIBattleInput::AIConfiguration character;
    const float driftLead;      ///< m before a bend at which it starts drifting.
    const float bendCurvature;  ///< 1/m at which it calls a piece of the racing line a bend.
    std::optional<AIBattleInput> driver;
    std::vector<int> lapEnds;
    int ticks = 0;
    Engine::Subscriptions subscriptions;
};

struct HintLesson {
    std::string TrackID;
    std::vector<std::string> CarIDs;  ///< Driven in turn. They share the table of the first one's kind.
    int Runs = 60;                    ///< Races learned from, kept or not.
    float SlowLapSlack = 0.05f;  ///< A lap this much slower than the car's best one so far is dropped with its race.
    std::uint64_t Seed = 1;
    bool Field = false;  ///< Learn among the track's full grid of rivals, so that the table knows traffic.
};

struct HintLessonReport {
    int RunsKept = 0;
    int RunsDropped = 0;
    int IllegalCells = 0;  ///< Learned actions that no table can hold, cleared by the clean-up.
    float LapMeters = 0;
};

/// Learns a fresh table from races with one racer (or the full grid), keeping only the races without resets or slow
/// laps, and cleans it up. Leaves the database in learning mode off, with the learned table in it.
AIData LearnHintTable(GameHost& host, const HintLesson& lesson, HintLessonReport& report);

/// Makes a learned table fit to ship: `rows` rows, unlearned and illegal cells "@a", and in rows that brake or coast
/// somewhere the slowest class of every lane takes gas, so that no table parks or reverses a car that stands still.
/// Returns the number of illegal cells.
int CleanUpHintTable(AIData& table, std::size_t rows);

/// A stretch of road over which a table does one kind of thing.
struct HintZone {
    std::size_t FirstRow = 0;
    std::size_t EndRow = 0;  ///< One past the last.
    bool Drifts = false;     ///< Otherwise it only takes gas.
};

/// Keeps what a cleaned-up table knows best and hands the rest back to the computer driver: rows where the table
/// drifts keep only their drifts, rows where it only ever took gas stay as they are, and rows where it brakes or coasts
/// are cleared, so that the driver brakes there by its own judgement of the bend. Returns the zones that are left, in
/// the order of the road, for the tool to try without them one by one.
std::vector<HintZone> SplitIntoZones(AIData& table);

/// Clears the rows of a zone, or its last `rows` rows.
void ClearZone(AIData& table, const HintZone& zone, std::size_t rows);

/// The rows a table needs for a lap of that many metres.
std::size_t HintRowsFor(float lapMeters);

}  // namespace Brimvale
