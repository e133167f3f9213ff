#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "race/ghost/format/packed_record.h"
#include "race/ghost/format/record_frames.h"

namespace Brimvale {

/// A ghost record that has passed the checks which the game makes before it plays one, with its runs expanded. Its
/// samples are not yet placed on a road. The backend makes the same checks before it keeps a record.
struct CheckedRecord {
    RecordHeader Header;
    std::vector<RecordFrame> Frames;

    /// The least and most race ticks that the record can stand for: a sample for the ticks until the next one, a jump
    /// for its own, and the last sample for one tick up to a sample's worth.
    std::pair<std::int64_t, std::int64_t> TickSpan() const;

    /// The race tick of each sample, counted from the first tick that the record stands for, in the order of Frames.
    std::vector<std::int64_t> SampleTicks() const;

private:
    /// Calls `sample(tick)` for each sample in turn, and returns the tick after the last jump, or 0 without one.
    template <typename Visit>
    std::int64_t WalkTicks(Visit sample) const;
};

/// Records come from strangers: anything that is cut short, out of all proportion or not a number throws
/// SerializationError.
CheckedRecord ReadRecord(std::span<const std::uint8_t> bytes);

}  // namespace Brimvale
