#include "race/ghost/battle_record.h"

#include <algorithm>
#include <cmath>

#include "race/ghost/packed_record.h"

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

void BattleRecord::Deserialize(const std::vector<RoadPiece>& roadPieces) {
    const PackedRecord packed = PackedRecord::FromBytes(recording);
    if (packed.Header.GameTicksPerSerializedTicks < 1) throw SerializationError("Its samples are no ticks apart.");
    CheckNumbers({packed.Header.StartingPosition.x, packed.Header.StartingPosition.y});

    std::vector<RecordFrame> frames = ExpandFrames(packed.Packets);
    for (RecordFrame& frame : frames) {
        auto* sample = std::get_if<InterpolationFrame>(&frame);
        if (!sample) continue;
        // Checked only where it is used: a car that never touched the road has no mean height.
        CheckNumbers({packed.Header.CarVerticalRoadOffset});
        sample->Initialize(roadPieces, packed.Header.CarVerticalRoadOffset);
    }
    header = packed.Header;
    recordFrames = std::move(frames);
    needsDeserialization = false;
}

const BattleRecord::BattleRecordHeader& BattleRecord::Header() const {
    if (needsDeserialization)
        throw SerializationError("Battle record must be deserialized before Header can be accessed.");
    return header;
}

const std::vector<RecordFrame>& BattleRecord::RecordFrames() const {
    if (needsDeserialization) {
        throw SerializationError("Battle record must be deserialized before RecordFrames can be accessed.");
    }
    return recordFrames;
}

}  // namespace Brimvale
