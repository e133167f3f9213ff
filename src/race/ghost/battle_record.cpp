/*
 * Turns the bytes of a record into frames that a playback can use. ReadRecord unpacks them, and
 * each road sample then gets its position and orientation from the road pieces, while jumps pass
 * through unchanged.
 */
#include "race/ghost/battle_record.h"

#include "race/ghost/format/record_reader.h"
#include "track/road_util.h"

namespace Brimvale {
namespace {

/// Works out where the sample puts the car, which the record does not store.
void PlaceOnRoad(InterpolationFrame& sample, const std::vector<RoadPiece>& roadPieces, float carVerticalRoadOffset) {
    int index = 0;
    float t = 0;
    RoadUtil::DistanceToRoadPiece(roadPieces, sample.TrackDistance, index, t);
    const RoadPiece& piece = roadPieces.at(static_cast<std::size_t>(index));
    sample.Position = RoadUtil::RoadLStoWS(piece, sample.RoadX, t) + piece.Up * carVerticalRoadOffset;
    // The recorded angle is relative to the road, so it is added to the road's own y angle.
    sample.Orientation = Math::Quaternion::Euler(RoadUtil::RoadBasisAsRotation(piece).EulerAngles() +
                                                 Math::Vector3(0, sample.roadAngle, 0));
}

}  // namespace

void BattleRecord::Deserialize(const std::vector<RoadPiece>& roadPieces) {
    // All work is done on a local value and the members are assigned last, so a failure on the way
    // cannot leave a half-filled record.
    CheckedRecord checked = ReadRecord(recording);
    for (RecordFrame& frame : checked.Frames) {
        if (auto* sample = std::get_if<InterpolationFrame>(&frame)) {
            PlaceOnRoad(*sample, roadPieces, checked.Header.CarVerticalRoadOffset);
        }
    }
    header = checked.Header;
    recordFrames = std::move(checked.Frames);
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
