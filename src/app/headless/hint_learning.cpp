/*
 * Teaches the computer drivers' hint table by racing one track again and again with varied drivers
 * while the shared AIDB records. LearnHintTable puts a HintTeacher on the local racer for each
 * run, and puts the table back as it was when the run was unfinished, had a reset or held a slow
 * lap. What is left is cleaned into legal cells. SplitIntoZones and ClearZone then work on such a
 * table by stretches of rows along the lap.
 */
#include "app/headless/hint_learning.h"

#include <cmath>
#include <limits>
#include <map>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "race/ai/ai_data.h"
#include "race/ai/aidb.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "track/racing_line/path_util.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"

namespace Brimvale {
namespace {

constexpr float kLongestRaceSecs = 10 * 60 + BattleState::StartingCountdown;
/// Long enough for every sample of the race to be written, and no sample of the driving after it.
constexpr int kFlushTicks = static_cast<int>(AILearningData::LearningBufferSizeBeforeFlush) * 6;
constexpr float kLongestDriftLead = 40;
constexpr float kTightestBend = 40;  // m of radius
constexpr float kWidestBend = 250;   // m of radius
constexpr float kShareWithoutEarlyDrifts = 0.25f;

// A cell starts with two characters: '@' plus the action's bits, then 'a' plus the speed penalty.
// A bare '@' means that nothing was learned.
constexpr char kMaskBase = '@';
constexpr char kScoreBase = 'a';
constexpr char kWorstScore = kScoreBase + AIData::MaxSpeedPenalty;

// Accepts coasting, gas, braking, and drifting with gas, all with the learned bit. Other mixes,
// such as gas with brake or drift without gas, are refused.
bool IsLegal(AIData::AIActionMask action) {
    using M = AIData;
    return action == M::Learned || action == (M::Learned | M::Gas) || action == (M::Learned | M::Brake) ||
           action == (M::Learned | M::Gas | M::Drift);
}

/// A lap slower than the best of its number by more than the slack; the first lap starts from the grid.
bool HasSlowLap(const std::vector<int>& lapEnds, const std::vector<int>& bestLaps, float slack) {
    // A lap without a best yet is not judged, so a car's first run cannot be slow.
    for (std::size_t lap = 0; lap < lapEnds.size() && lap < bestLaps.size(); ++lap) {
        const int ticks = lapEnds[lap] - (lap == 0 ? 0 : lapEnds[lap - 1]);
        // Ends at ticks 1300 and 2500 make laps of 1300 and 1200. With a best of 1150 for the
        // second and a slack of 0.05, its limit is 1207.5, so it passes.
        if (static_cast<float>(ticks) > static_cast<float>(bestLaps[lap]) * (1 + slack)) return true;
    }
    return false;
}

void NoteBestLaps(const std::vector<int>& lapEnds, std::vector<int>& bestLaps) {
    for (std::size_t lap = 0; lap < lapEnds.size(); ++lap) {
        const int ticks = lapEnds[lap] - (lap == 0 ? 0 : lapEnds[lap - 1]);
        // Laps come in order, so a new one is at most one past the end of the list.
        if (lap == bestLaps.size()) {
            bestLaps.push_back(ticks);
        } else {
            bestLaps[lap] = std::min(bestLaps[lap], ticks);
        }
    }
}

}  // namespace

// Draws a character, a lead and a bend threshold once per race from the lesson's generator, so the
// seed settles the whole series. Radii of 40 to 250 m become curvatures of 0.025 down to 0.004.
// About a quarter of the teachers get infinity, which no bend exceeds, so they drift only where
// the driver itself chooses to.
HintTeacher::HintTeacher(BattleState& race, Engine::Random& random)
    : race(race),
      character(AIBattleInput::AIConfiguration::Random(100, random, 1, AIBattleInput::AIConfiguration::Optimal())),
      driftLead(random.Range(0.0f, kLongestDriftLead)),
      bendCurvature(random.Value() < kShareWithoutEarlyDrifts ? std::numeric_limits<float>::infinity()
                                                              : 1 / random.Range(kTightestBend, kWidestBend)) {
    subscriptions += race.PreExit.Subscribe([this] { driver.reset(); });
    subscriptions += race.LocalInputTicked.Subscribe([this](IBattleInput& input) { Drive(input); });
}

void HintTeacher::Drive(IBattleInput& input) {
    const BattlePlayer& player = race.LocalPlayer();
    ++ticks;
    // Noted at the first tick that shows one more completed lap, counted from the first input tick
    // of the race.
    if (player.LapsCompleted() > std::ssize(lapEnds)) lapEnds.push_back(ticks);
    if (!driver) {
        // Sized for the car's items, which the driver rolls against each rival; the teacher never fires them.
        driver.emplace(race, BattleState::LocalPlayerIndex, character, static_cast<int>(player.Items.size()));
    }
    driver->Tick();

    const BulletCarPhysics& car = *player.Car;
    int piece = 0;
    float t = 0;
    // Finds the path piece that lies the lead ahead of the car, so that a drift begins before the
    // bend does.
    PathUtil::DistanceToRoadPath(*race.OptimalPath, car.CarDistance() + driftLead, piece, t);
    const float curvature = race.OptimalPath->PathPieces().at(static_cast<std::size_t>(piece)).curvature;
    if (std::abs(curvature) > bendCurvature && !driver->UseOfDriftHintDisallowed &&
        car.CarSpeedMetersPerSec() > DriftingAndSkiddingConfiguration::Instance().MinSpeedForDrift) {
        // Overrides the driver's own choice, after its tick. Braking has to go and gas has to be
        // on, since a drift is a legal action only in that form.
        driver->SetDrift(true);
        driver->SetDecelerate(false);
        driver->SetBoost(true);
        driver->SetAccelerate(true);
    }
    // Holds for the driver's own choices too: boost is dropped whenever it brakes.
    if (driver->Decelerate()) driver->SetBoost(false);
    input.Current = driver->Current;
}

// Empties the whole shared database first, so tables learned or loaded earlier are gone. The list
// of cars must not be empty: the lookup of the first throws otherwise, before the remainder below
// could divide by zero. That first car's AI type picks the table that is restored and returned,
// whichever car is racing.
AIData LearnHintTable(GameHost& host, const HintLesson& lesson, HintLessonReport& report) {
    Game& game = host.GetGame();
    AIDB& db = AIDB::Instance();
    db.Clear();
    db.LearningMode = true;
    Engine::Random random(lesson.Seed);
    const std::string& carAIType = Game::AllCarConfigsByVehicleID().at(lesson.CarIDs.at(0))->VehicleAI;
    std::map<std::string, std::vector<int>> bestLaps;  // By car: a slow car's laps are not slow laps.

    for (int run = 0; run < lesson.Runs; ++run) {
        // The cars take turns: with three of them, run 4 takes the one at index 1.
        const std::string& carID = lesson.CarIDs[static_cast<std::size_t>(run) % lesson.CarIDs.size()];
        RequestRace(host, {.TrackID = lesson.TrackID, .CarID = carID, .Alone = !lesson.Field});
        BattleState& race = *game.GetAvailableState<BattleState>();
        // Drops what the previous race left in the buffer. It must follow the request, which may
        // still run a frame of that race, and come before the copy below.
        db.DiscardUnwrittenSamples();
        AIData& table = db.Table(lesson.TrackID, carAIType);
        // A full copy, as learning writes into the table in place.
        const std::vector<AIData::Row> before = table.DataForDistance;

        const HintTeacher teacher(race, random);
        // Enters the race. Without it the wait below would end at once, as the game is not in the
        // race state yet.
        host.StepFrame();
        host.RunUntil([&] { return race.BattleFinished() || !game.GameState.IsInState<BattleState>(); },
                      kLongestRaceSecs);
        const bool finished = game.GameState.IsInState<BattleState>() && race.BattleFinished();
        if (finished) {
            // Done before the run is judged, so that a kept run has its last samples in the table
            // and a dropped one has them undone with the rest.
            for (int tick = 0; tick < kFlushTicks; ++tick) game.GameState.Tick();
            report.LapMeters = race.TotalTrackDistance;
        }

        // The lookup makes an empty list for a car not seen before, against which no lap is slow.
        const bool keep = finished && race.LocalPlayer().Car->NumCarResets == 0 &&
                          !HasSlowLap(teacher.LapEnds(), bestLaps[carID], lesson.SlowLapSlack);
        if (keep) {
            NoteBestLaps(teacher.LapEnds(), bestLaps[carID]);
            ++report.RunsKept;
        } else {
            table.DataForDistance = before;
            ++report.RunsDropped;
        }
    }
    db.LearningMode = false;
    // The last run may have left samples in the buffer too, and no further race would drop them.
    db.DiscardUnwrittenSamples();

    // A copy, so the cleaning leaves the database's own table as it was learned.
    AIData learned = db.Table(lesson.TrackID, carAIType);
    // The lap length is that of the last finished race, even when that run was dropped.
    report.IllegalCells = CleanUpHintTable(learned, HintRowsFor(report.LapMeters));
    return learned;
}

// Brings the table to exactly this many rows, cutting extra ones and padding with unlearned ones,
// and blanks each cell with an illegal action or score. Returns how many of the blanked cells
// claimed to be learned.
int CleanUpHintTable(AIData& table, std::size_t rows) {
    table.DataForDistance.resize(rows, AIData::UnlearnedRow());
    int illegal = 0;
    for (AIData::Row& row : table.DataForDistance) {
        bool coastsOrBrakes = false;
        for (std::size_t cell = 0; cell < std::size_t{AIData::NumEntriesPerString}; ++cell) {
            char& action = row[cell * std::size_t{AIData::NumBytesPerEntry}];
            char& score = row[cell * std::size_t{AIData::NumBytesPerEntry} + 1];
            const auto mask = static_cast<AIData::AIActionMask>(action - kMaskBase);
            const bool legalScore = score >= kScoreBase && score <= kWorstScore;
            if (!IsLegal(mask) || !legalScore) {
                // A cell without the learned bit is blanked as well, but is no error and is not
                // counted.
                illegal += (mask & AIData::Learned) != 0;
                action = kMaskBase;
                score = kScoreBase;
            }
            // Looks across all lanes and speeds: one coasting or braking cell marks the whole row.
            coastsOrBrakes |=
                action == kMaskBase + AIData::Learned || action == kMaskBase + (AIData::Learned | AIData::Brake);
        }
        if (!coastsOrBrakes) continue;
        // The slowest class includes standing still, where coasting would park the car and braking reverse it.
        for (std::size_t lane = 0; lane < std::size_t{AIData::NumXSteps}; ++lane) {
            // Speeds lie side by side within a lane, slowest first, so a lane's first cell is its
            // slowest.
            const std::size_t cell = lane * std::size_t{AIData::NumSpeeds} * std::size_t{AIData::NumBytesPerEntry};
            // A cell with nothing learned gets the worst score, as no sample backs the gas put
            // there; a learned one keeps its own.
            if (row[cell] == kMaskBase) row[cell + 1] = kWorstScore;
            row[cell] = kMaskBase + (AIData::Learned | AIData::Gas);
        }
    }
    return illegal;
}

// Changes the table as it goes. A row with any drift keeps just its drift cells, a row with
// nothing but gas stays whole, and any other is emptied and belongs to no zone. Drift rows 3 to 5,
// gas row 6, an emptied row 7 and gas row 8 give the zones 3 to 6, 6 to 7 and 8 to 9, with the end
// row excluded.
std::vector<HintZone> SplitIntoZones(AIData& table) {
    constexpr char kGas = kMaskBase + (AIData::Learned | AIData::Gas);
    constexpr char kDrift = kMaskBase + (AIData::Learned | AIData::Gas | AIData::Drift);
    std::vector<HintZone> zones;
    for (std::size_t index = 0; index < table.DataForDistance.size(); ++index) {
        AIData::Row& row = table.DataForDistance[index];
        bool drifts = false;
        bool gasOnly = true;
        bool learned = false;
        for (std::size_t byte = 0; byte < row.size(); byte += AIData::NumBytesPerEntry) {
            drifts |= row[byte] == kDrift;
            gasOnly &= row[byte] == kGas || row[byte] == kMaskBase;
            // Needed because a row with nothing learned would pass as gas only.
            learned |= row[byte] != kMaskBase;
        }
        if (!drifts && !(gasOnly && learned)) {
            row = AIData::UnlearnedRow();
            continue;
        }
        for (std::size_t byte = 0; byte < row.size(); byte += AIData::NumBytesPerEntry) {
            if (drifts && row[byte] != kDrift) {
                row[byte] = kMaskBase;
                row[byte + 1] = kScoreBase;
            }
        }
        // A zone goes on only through adjoining rows of the same kind.
        if (zones.empty() || zones.back().EndRow != index || zones.back().Drifts != drifts) {
            zones.push_back({.FirstRow = index, .EndRow = index, .Drifts = drifts});
        }
        zones.back().EndRow = index + 1;
    }
    return zones;
}

// Empties rows from the end of the zone backwards, at most its whole length. For a zone from 10 to
// 14, two rows clear 12 and 13, and nine clear all four. The zone's own bounds are left as they
// are.
void ClearZone(AIData& table, const HintZone& zone, std::size_t rows) {
    const std::size_t first = zone.EndRow - std::min(rows, zone.EndRow - zone.FirstRow);
    for (std::size_t index = first; index < zone.EndRow; ++index)
        table.DataForDistance.at(index) = AIData::UnlearnedRow();
}

std::size_t HintRowsFor(float lapMeters) {
    // Rounded up, so that a last part step has a row too: a lap of 2.5 steps takes 3.
    return static_cast<std::size_t>(std::ceil(lapMeters / AIData::DistanceStepSize));
}

}  // namespace Brimvale
