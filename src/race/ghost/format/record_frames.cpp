/*
 * Converts samples, jumps and quantized runs to and from fixed numbers of packets. Each Serialize
 * mirrors its Deserialize, so a field moved in one must move in the other. The frame bits go into
 * the first packet's Input, where the reader looks for the frame's type. Dequantize turns a run
 * back into single samples.
 */
#include "race/ghost/format/record_frames.h"

#include "foundation/scalar.h"

namespace Brimvale {

using namespace BattleRecordUtil;

InterpolationFrame InterpolationFrame::Deserialize(std::span<const RecordFramePacket, FramePacketsNeeded> packets) {
    const RecordFramePacket& packet = packets[0];
    return {.TrackDistance = packet.Float0,
            .RoadX = packet.Float1,
            .roadAngle = ShortToFloat(packet.Short),
            .Input = packet.Input};
}

std::array<RecordFramePacket, InterpolationFrame::FramePacketsNeeded> InterpolationFrame::Serialize() const {
    return {{{TrackDistance, RoadX, FloatToShort(roadAngle), WithFrameBits(Input, InterpolationActiveBit)}}};
}

SimulationFrame SimulationFrame::Deserialize(std::span<const RecordFramePacket, FramePacketsNeeded> packets) {
    return {.StartVelocity = {packets[0].Float0, packets[0].Float1, packets[1].Float0},
            .TickCount = packets[0].Short,
            .PreTickCount = packets[1].Short,
            .input = packets[0].Input};
}

std::array<RecordFramePacket, SimulationFrame::FramePacketsNeeded> SimulationFrame::Serialize() const {
    // The velocity needs three floats and a packet has two, so z moves to the second packet. That
    // packet needs no frame bits, because a jump's packets are taken together.
    return {{{StartVelocity.x, StartVelocity.y, TickCount, WithFrameBits(input, 0)},
             {StartVelocity.z, 0, PreTickCount, 0}}};
}

QuantizationFrame QuantizationFrame::Deserialize(std::span<const RecordFramePacket, FramePacketsNeeded> packets) {
    return {.startFrame = InterpolationFrame::Deserialize(packets.subspan<1, 1>()),
            .endFrame = InterpolationFrame::Deserialize(packets.subspan<2, 1>()),
            .NumLostFrames = packets[0].Short,
            .input = packets[0].Input};
}

std::array<RecordFramePacket, QuantizationFrame::FramePacketsNeeded> QuantizationFrame::Serialize() const {
    const RecordFramePacket head{.Short = static_cast<std::int16_t>(NumLostFrames),
                                 .Input = WithFrameBits(input, InterpolationActiveBit | RequiresDequantizationBit)};
    return {head, startFrame.Serialize()[0], endFrame.Serialize()[0]};
}

std::vector<InterpolationFrame> QuantizationFrame::Dequantize() const {
    using Math::Util::Lerp;
    std::vector<InterpolationFrame> frames = {startFrame};
    // With a count of zero or less the loop is skipped, and only the two ends remain.
    for (int lost = 1; lost <= NumLostFrames; ++lost) {
        // Three lost samples give t = 1/4, 2/4 and 3/4, so ends at 10 and 18 metres yield 12, 14
        // and 16 between them.
        const float t = static_cast<float>(lost) / static_cast<float>(NumLostFrames + 1);
        frames.push_back({.TrackDistance = Lerp(startFrame.TrackDistance, endFrame.TrackDistance, t),
                          .RoadX = Lerp(startFrame.RoadX, endFrame.RoadX, t),
                          .roadAngle = Lerp(startFrame.roadAngle, endFrame.roadAngle, t)});
    }
    frames.push_back(endFrame);
    // The run's own byte replaces the bytes of both ends, so all its samples share one input.
    for (InterpolationFrame& frame : frames) {
        frame.Input = input;
        frame.IsDequantizedFrame = true;
    }
    return frames;
}

}  // namespace Brimvale
