/*
 * Formats a segment as readable text from the numbers in its pieces' names, in order; without
 * pieces, the list is simply empty.
 */
#include "track/authored/track_segment.h"

#include <fmt/format.h>

#include "track/authored/track_editor_util.h"
#include "track/authored/track_piece_component.h"

namespace Brimvale {

std::string TrackSegment::ToString() const {
    std::vector<int> numbers;
    for (const auto& piece : Pieces) numbers.push_back(TrackEditorUtil::NumberInName(*piece));
    return fmt::format("Track Pieces {}\n", fmt::join(numbers, ", "));
}

}  // namespace Brimvale
