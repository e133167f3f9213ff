#include "race/ghost/format/record_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Brimvale {
namespace {

constexpr float kLargestMagnitude = 1e5f;     // No distance, lane or speed of a real race comes near.
constexpr std::size_t kMostFrames = 100'000;  // Over two hours. Runs could otherwise expand to gigabytes.

void CheckNumbers(std::initializer_list<float> numbers) {
    // Written so that NaN fails.
    const auto isSane = [](float number) { return std::abs(number) <= kLargestMagnitude; };
    if (!std::ranges::all_of(numbers, isSane)) throw SerializationError("It holds a number that is out of range.");
}

template <typename Frame>
Frame TakeFrame(std::span<const RecordFramePacket>& packets) {
    constexpr std::size_t kNeeded = Frame::FramePacketsNeeded;
    if (packets.size() < kNeeded) throw SerializationError("Its last frame is cut short.");
    const auto own = packets.template first<kNeeded>();
    packets = packets.subspan(kNeeded);
    for (const RecordFramePacket& packet : own) CheckNumbers({packet.Float0, packet.Float1});
    return Frame::Deserialize(own);
}

std::vector<RecordFrame> ExpandFrames(std::span<const RecordFramePacket> packets) {
    std::vector<RecordFrame> frames;
    const auto append = [&frames](const RecordFrame& frame) {
        if (frames.size() == kMostFrames) throw SerializationError("It is longer than any race.");
        frames.push_back(frame);
    };
    while (!packets.empty()) {
        switch (BattleRecordUtil::GetFrameType(packets.front())) {
            case RecordFrameType::Interpolation: append(TakeFrame<InterpolationFrame>(packets)); break;
            case RecordFrameType::Simulation: append(TakeFrame<SimulationFrame>(packets)); break;
            case RecordFrameType::Quantization:
                std::ranges::for_each(TakeFrame<QuantizationFrame>(packets).Dequantize(), append);
                break;
        }
    }
    return frames;
}

}  // namespace

CheckedRecord ReadRecord(std::span<const std::uint8_t> bytes) {
    const PackedRecord packed = PackedRecord::FromBytes(bytes);
    if (packed.Header.GameTicksPerSerializedTicks < 1) throw SerializationError("Its samples are no ticks apart.");
    CheckNumbers({packed.Header.StartingPosition.x, packed.Header.StartingPosition.y});

    CheckedRecord record{.Header = packed.Header, .Frames = ExpandFrames(packed.Packets)};
    // Checked only where it is used: a car that never touched the road has no mean height.
    const auto isSample = [](const RecordFrame& frame) { return std::holds_alternative<InterpolationFrame>(frame); };
    if (std::ranges::any_of(record.Frames, isSample)) CheckNumbers({packed.Header.CarVerticalRoadOffset});
    return record;
}

template <typename Visit>
std::int64_t CheckedRecord::WalkTicks(Visit sample) const {
    const std::int64_t ticksPerSample = Header.GameTicksPerSerializedTicks;
    std::int64_t ticks = 0;    // At the first sample since the last jump, or at the start.
    std::int64_t samples = 0;  // Since the last jump.
    for (const RecordFrame& frame : Frames) {
        if (std::holds_alternative<InterpolationFrame>(frame)) {
            sample(ticks + ticksPerSample * samples);
            ++samples;
            continue;
        }
        const auto& jump = std::get<SimulationFrame>(frame);
        // The run-up counts the ticks from the last sample, which is itself one of them.
        if (samples > 0) ticks += ticksPerSample * (samples - 1) + std::max<std::int64_t>(jump.PreTickCount, 0);
        ticks += std::max<std::int64_t>(jump.TickCount, 0) + 1;
        samples = 0;
    }
    return ticks;
}

std::pair<std::int64_t, std::int64_t> CheckedRecord::TickSpan() const {
    std::optional<std::int64_t> last;
    bool endsInTheAir = false;
    const std::int64_t afterJumps = WalkTicks([&](std::int64_t tick) { last = tick; });
    if (!Frames.empty()) endsInTheAir = std::holds_alternative<SimulationFrame>(Frames.back());
    if (!last || endsInTheAir) return {afterJumps, afterJumps};
    return {*last + 1, *last + Header.GameTicksPerSerializedTicks};
}

std::vector<std::int64_t> CheckedRecord::SampleTicks() const {
    std::vector<std::int64_t> ticks;
    WalkTicks([&](std::int64_t tick) { ticks.push_back(tick); });
    return ticks;
}

}  // namespace Brimvale
