#include "server/rules/ghost_paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "server/rules/result_checks.h"

namespace Server {
namespace {

using Brimvale::InterpolationFrame;
using Brimvale::SimulationFrame;

constexpr double kTicksPerSecond = 60;  ///< The game plays every record at its own tick rate.
/// The game's recorder keeps a sample every five ticks, and says so in the header. A record that claims otherwise
/// is played with its samples that far apart, and so could stand one sample in for a whole race.
constexpr int32_t kRecordedTicksPerSecond = 60;
constexpr int32_t kRecordedTicksPerSample = 5;
/// Metres by which a place to stand before the start may lie beside the grid's outermost slots.
constexpr double kGridSideSlackMetres = 3;
/// Metres a second squared, as the race pulls a car down; check-assets keeps it equal to the game's.
constexpr double kGravity = kRaceGravity;
/// Metres a second upwards that a take-off may have beyond the fastest car leaving the road's steepest rise, for a
/// car thrown up by a kerb or another car.
constexpr double kRiseSlackMetresPerSecond = 10;
/// Metres that a car may fall below the road's lowest point: off its edge, before it is put back.
constexpr double kFallSlackMetres = 25;
/// Seconds that a stretch with no wheel on the road may last beyond a flight: a car on its roof or its side lies on
/// the road for up to three seconds before it is put back on its wheels.
constexpr double kGroundedSlackSeconds = 3.5;
/// Metres by which a ghost may run ahead of the fastest car over any stretch of its race, or lie beyond an end of
/// the road. Road distance is measured along the road's middle, so a car on the inside of a tight bend seems for a
/// moment faster than it is, and lap lengths are kept to the metre. Honest ghosts use a few metres of it.
constexpr double kSlackMetres = 25;
/// How far a sample may lie beside the road, in road widths. The widest gravel is half the road's width; a car sampled
/// on it, or as it leaves it, stays well inside this.
constexpr double kMostRoadWidthsAside = 1;
/// How high above the road a car stands, in metres: every car's body rides about a metre above it.
constexpr double kMostHeightMetres = 3;
// The game's grid: staggered rows from 8 m past the line, 6 m apart, two rows for each column.
constexpr double kFirstRowMetres = 8;
constexpr double kRowSpacingMetres = 6;
constexpr double kColumnSpacingMetres = 6;

int64_t GridColumns(int64_t players) {
    return static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(std::max<int64_t>(players, 1)))));
}

/// Metres along the road from one sample to the next, `reach` apart at most. Going over the line, in either direction,
/// a lap's distance starts again, and the step is the short way round.
double StepAlong(double from, double to, double reach, double lap) {
    const double step = to - from;
    if (step < -lap / 2 && from >= lap - reach && to <= reach) return step + lap;
    if (step > lap / 2 && from <= reach && to >= lap - reach) return step - lap;
    return step;
}

bool IsOnRoad(const InterpolationFrame& sample, double lap) {
    return sample.RoadX >= -kMostRoadWidthsAside && sample.RoadX <= 1 + kMostRoadWidthsAside &&
           sample.TrackDistance >= -kSlackMetres && sample.TrackDistance <= lap + kSlackMetres;
}

double Speed(const SimulationFrame& jump) {
    const auto& v = jump.StartVelocity;
    return std::sqrt(double{v.x} * v.x + double{v.y} * v.y + double{v.z} * v.z);
}

/// Why a stretch in the air could not be a car's, or null: it waits longer for its take-off than samples lie apart,
/// leaves faster than any car or steeper than the road rises, or stays up longer than such a take-off would carry it
/// over that road's highest and lowest points.
const char* ImpossibleFlight(const SimulationFrame& jump, const GhostRoad& road) {
    if (jump.PreTickCount > kRecordedTicksPerSample) return "The ghost waits for a take-off that it never makes.";
    if (Speed(jump) > road.FastestMetresPerSecond) return "The ghost takes off faster than any car.";
    const Ramp& hills = road.Road.Hills;
    double pitch = hills.PitchDegrees;
    double drop = hills.Drop;
    if (road.Road.Jump) {
        pitch = std::max(pitch, road.Road.Jump->PitchDegrees);
        drop = std::max(drop, road.Road.Jump->Drop);
    }
    // The race's up is -Z.
    const double rise = -double{jump.StartVelocity.z};
    const double steepest = road.FastestMetresPerSecond * std::sin(pitch * std::numbers::pi / 180);
    if (rise > steepest + kRiseSlackMetresPerSecond) return "The ghost takes off steeper than the road rises.";
    const double fall = drop + kFallSlackMetres;
    const double flight = (rise + std::sqrt(rise * rise + 2 * kGravity * fall)) / kGravity;
    const double seconds = static_cast<double>(std::max<int16_t>(jump.TickCount, 0) + 1) / kTicksPerSecond;
    if (seconds > flight + kGroundedSlackSeconds) return "The ghost stays in the air longer than any car falls.";
    return nullptr;
}

}  // namespace

double GridDepth(int64_t players) {
    const int64_t racers = std::max<int64_t>(players, 1);
    const int64_t lastRow = 2 * (racers - 1) / GridColumns(racers);
    return kFirstRowMetres + kRowSpacingMetres * static_cast<double>(lastRow);
}

double GridHalfWidth(int64_t players) {
    return 0.5 * kColumnSpacingMetres * static_cast<double>(GridColumns(players) - 1);
}

const char* ImpossibleGhostPath(const Brimvale::CheckedRecord& record, const GhostRoad& road) {
    const double lap = static_cast<double>(road.Road.LapLength);
    const auto metresIn = [&](int64_t ticks) {
        return road.FastestMetresPerSecond * static_cast<double>(ticks) / kTicksPerSecond;
    };
    if (record.Header.GameTicksPerSec != kRecordedTicksPerSecond ||
        record.Header.GameTicksPerSerializedTicks != kRecordedTicksPerSample)
        return "The ghost is not sampled as the game records one.";
    const std::vector<int64_t> ticks = record.SampleTicks();
    if (ticks.empty() || !std::holds_alternative<InterpolationFrame>(record.Frames.front()))
        return "The ghost does not start on the road.";
    // The game stands the ghost's car at that height above the road all race, and at that place on the grid before.
    const double height = record.Header.CarVerticalRoadOffset;
    if (!(height >= 0 && height <= kMostHeightMetres)) return "The ghost does not drive on the road.";
    const double grid = record.Header.StartingPosition.y;
    const double aside = std::abs(record.Header.StartingPosition.x);
    if (!(grid >= -kSlackMetres && grid <= GridDepth(road.Players) + kSlackMetres) ||
        !(aside <= GridHalfWidth(road.Players) + kGridSideSlackMetres))
        return "The ghost does not start on the grid.";

    size_t taken = 0;
    double course = 0;     // Metres from the line, over every lap.
    double distance = 0;   // Within the lap, at the last sample.
    double leastLead = 0;  // Of the course over how far the fastest car gets in the same ticks.
    // A car lands before it takes off again, and the recorder keeps a sample of its landing.
    bool flew = false;  // Since the last sample.
    for (const Brimvale::RecordFrame& frame : record.Frames) {
        if (const auto* jump = std::get_if<SimulationFrame>(&frame)) {
            if (std::exchange(flew, true)) return "The ghost takes off again without landing.";
            if (const char* impossible = ImpossibleFlight(*jump, road)) return impossible;
            continue;
        }
        flew = false;
        const auto& sample = std::get<InterpolationFrame>(frame);
        if (!IsOnRoad(sample, lap)) return "The ghost leaves the road.";
        const int64_t tick = ticks[taken];
        if (taken == 0) {
            course = sample.TrackDistance > lap / 2 ? sample.TrackDistance - lap : sample.TrackDistance;
            if (course < -kSlackMetres || course > GridDepth(road.Players) + kSlackMetres)
                return "The ghost does not start on the grid.";
            leastLead = course;
        } else {
            course += StepAlong(distance, sample.TrackDistance, metresIn(tick - ticks[taken - 1]) + kSlackMetres, lap);
        }
        const double lead = course - metresIn(tick);
        if (lead - leastLead > kSlackMetres) return "The ghost moves along the road faster than any car.";
        leastLead = std::min(leastLead, lead);
        distance = sample.TrackDistance;
        ++taken;
    }

    if (road.Road.Type == TrackType::Normal) {
        // A road raced in laps closes, so that its lap is all of it; a sprint is raced once, to its line.
        const double finish = lap * static_cast<double>(road.Road.Laps);
        const double beyondLastSample = metresIn(record.TickSpan().second - ticks.back());
        if (course > finish + kSlackMetres || course + beyondLastSample < finish - kSlackMetres)
            return "The ghost does not end at the finish of its laps.";
    }
    return nullptr;
}

}  // namespace Server
