/*
 * Gathers a race into a list of samples and jumps, then packs that list into bytes. AddRoadTick
 * and AddAirTick share the landing counter and the jump flag, so ticks must arrive in race order.
 * Serialize cuts the list into groups from the front, each as long as it can grow, and leaves the
 * recorded frames as they are.
 */
#include "race/ghost/record_writer.h"

#include <cmath>
#include <span>

#include "core/game_time.h"
#include "race/ghost/format/packed_record.h"

namespace Brimvale {
namespace {

constexpr float kRoadXQuantizationThreshold = 0.1f;       // Road widths.
constexpr float kTrackDistanceLerpErrorThreshold = 0.1f;  // Metres.
// Single samples take one packet each, so a run of three would save nothing and a run of four
// saves one.
constexpr std::size_t kShortestQuantizedRun = 4;          // A run takes three packets.
/// Enough for ten minutes, so that recording does not allocate during a race.
constexpr std::size_t kFramesReserved = 10 * 60 * kFramesPerSec / RecordWriter::RecorderGameTicksPerSerializedTicks;

// Throws std::bad_variant_access when the frame is a jump.
const InterpolationFrame& SampleOf(const RecordFrame& frame) {
    return std::get<InterpolationFrame>(frame);
}

/// Whether the group, with one more frame at its end, could still be rebuilt from its two ends.
bool IsQuantizable(const RecordFrame& potentialFrame, std::span<const RecordFrame> group) {
    const auto* next = std::get_if<InterpolationFrame>(&potentialFrame);
    const InterpolationFrame& parent = SampleOf(group.front());
    // The lane is compared with the group's first sample, not its last, so a slow drift across the
    // road cannot add up unnoticed.
    if (!next || next->Input != parent.Input || std::abs(next->RoadX - parent.RoadX) >= kRoadXQuantizationThreshold ||
        next->TrackDistance < SampleOf(group.back()).TrackDistance) {
        return false;
    }
    // A new end moves the whole line, so every inner sample is tested again. For 0, 10 and 20
    // metres, a next sample at 30 rebuilds them exactly, while one at 33 puts the second at 11,
    // which is 1 metre off, and ends the group.
    for (std::size_t member = 1; member < group.size(); ++member) {
        const float t = static_cast<float>(member) / static_cast<float>(group.size());
        const float rebuilt = Math::Util::Lerp(parent.TrackDistance, next->TrackDistance, t);
        if (std::abs(rebuilt - SampleOf(group[member]).TrackDistance) > kTrackDistanceLerpErrorThreshold) return false;
    }
    return true;
}

/// The frames at the front that belong together: one jump, or a steady stretch of at least one sample.
std::span<const RecordFrame> LeadingGroup(std::span<const RecordFrame> frames) {
    // The span must not be empty. A size of at least one also guarantees that the loop in
    // ToPackets advances.
    std::size_t size = 1;
    if (std::holds_alternative<InterpolationFrame>(frames.front())) {
        while (size < frames.size() && IsQuantizable(frames[size], frames.first(size))) ++size;
    }
    return frames.first(size);
}

std::vector<RecordFramePacket> ToPackets(std::span<const RecordFrame> frames) {
    std::vector<RecordFramePacket> packets;
    const auto append = [&packets](const auto& frame) {
        for (const RecordFramePacket& packet : frame.Serialize()) packets.push_back(packet);
    };
    while (!frames.empty()) {
        const std::span<const RecordFrame> group = LeadingGroup(frames);
        if (group.size() >= kShortestQuantizedRun) {
            const InterpolationFrame& first = SampleOf(group.front());
            // Ten samples become two ends and 8 lost frames, three packets in place of ten.
            append(QuantizationFrame{first, SampleOf(group.back()), static_cast<int>(group.size()) - 2, first.Input});
        } else {
            // A jump always comes through here, since its group has a size of one.
            for (const RecordFrame& frame : group) std::visit(append, frame);
        }
        frames = frames.subspan(group.size());
    }
    return packets;
}

}  // namespace

RecordWriter::RecordWriter() {
    recordFrames.reserve(kFramesReserved);
}

void RecordWriter::AddRoadTick(InterpolationFrame sample, float height) {
    heightSum += height;
    ++heightCount;
    inSimPhase = false;
    // The counter also advances on dropped ticks, so ticks 0, 5 and 10 after a landing are kept.
    // The first tick back on the road is therefore always a sample.
    if (ticksSinceLanding++ % RecorderGameTicksPerSerializedTicks != 0) return;
    sample.Input = BattleRecordUtil::WithFrameBits(sample.Input, BattleRecordUtil::InterpolationActiveBit);
    recordFrames.emplace_back(sample);
}

void RecordWriter::AddAirTick(Math::Vector3 velocity, std::uint8_t input) {
    if (inSimPhase) {
        // The flag is set only while the last frame is a jump, so the get cannot fail.
        ++std::get<SimulationFrame>(recordFrames.back()).TickCount;
        return;
    }
    // After 7 road ticks the samples lie at ticks 0 and 5, and (7 - 1) % 5 + 1 gives 2. After
    // exactly 5 it gives 5, not 0. Zero means that no road tick came before the jump.
    const int ticksSinceSample =
        ticksSinceLanding == 0 ? 0 : (ticksSinceLanding - 1) % RecorderGameTicksPerSerializedTicks + 1;
    recordFrames.emplace_back(SimulationFrame{
        .StartVelocity = velocity, .PreTickCount = static_cast<std::int16_t>(ticksSinceSample), .input = input});
    inSimPhase = true;
    ticksSinceLanding = 0;
}

std::vector<std::uint8_t> RecordWriter::Serialize(Math::Vector2 startingPosition) const {
    // Without a road tick the mean height is 0 / 0, which is NaN. ReadRecord checks the height
    // only when the record has samples.
    return PackedRecord{.Header = {.Version = RecorderVersion,
                                   .GameTicksPerSec = kFramesPerSec,
                                   .GameTicksPerSerializedTicks = RecorderGameTicksPerSerializedTicks,
                                   .CarVerticalRoadOffset = heightSum / static_cast<float>(heightCount),
                                   .StartingPosition = startingPosition},
                        .Packets = ToPackets(recordFrames)}
        .ToBytes();
}

}  // namespace Brimvale
