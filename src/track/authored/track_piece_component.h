#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/quaternion.h"
#include "track/i_road_generator.h"

namespace Brimvale {

class TrackComponent;

/// A run of control points on a child object of a TrackComponent. "World" here is the view frame, where Y is up.
class TrackPieceComponent : public Engine::Component, public IRoadGenerator, public RoadFeatures {
public:
    static constexpr float DefaultHalfWidth = 9.0f;  ///< Metres.

    // One entry each per control point, in the piece's own frame.
    std::vector<Math::Vector3> LocalPositions;
    std::vector<Math::Quaternion> LocalOrientations;
    std::vector<float> HalfWidths;

    bool IsBankedPiece = false;  ///< Its first point is rolled, so it must be snapped again once it has its shape.
    std::string DebugInfo;       ///< The palette's description of the shape.
    int TrackPieceMaterial = 0;  ///< Negative for the track's default.
    std::vector<RoadPiece> RoadPieces;  ///< The last bake.

    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    /// Lists the fields that road pieces inherit.
    static void DescribeFeatures(Engine::Fields& fields, RoadFeatures& features);

    /// Bakes this piece alone, in the view frame.
    std::vector<RoadPiece> Generate() override;
    /// The same, but only into RoadPieces.
    void Bake();

    TrackComponent* ParentTrack() const;
    /// None for the first piece of a track.
    TrackPieceComponent* PreviousPiece() const;
    /// The first piece follows the last. None for a piece that is not part of a track.
    TrackPieceComponent* NextPiece() const;
    /// Whether this starts exactly where the previous piece ends, and if so that piece's last bounds.
    bool IsConnectedToLast(std::optional<Math::Quad3D>& prevPieceBounds) const;
    bool IsConnectedToNext() const;

    int PointCount() const { return static_cast<int>(LocalPositions.size()); }
    int LastPoint() const { return PointCount() - 1; }
    /// Zero for an index out of range.
    Math::Vector3 GetWorldPoint(int i) const;
    /// The identity for an index out of range.
    Math::Quaternion GetPointWorldOrientation(int i) const;
    /// Towards the next point, or at the last point away from the one before.
    Math::Vector3 GetWorldForward(int i) const;
    /// Looks along the road, and keeps only the point's roll about it.
    Math::Quaternion GetPointWorldOrientationConstrained(int i) const;
    Math::Vector3 DeltaPosition() const { return GetWorldPoint(LastPoint()) - GetWorldPoint(0); }
    /// In Euler angles.
    Math::Vector3 DeltaOrientation() const;

    Math::Quaternion WorldRotation() const;
    Math::Vector3 WorldToLocal(Math::Vector3 point) const;

    void AddPoint(Math::Vector3 position, Math::Quaternion orientation, float halfWidth);
    /// Throws std::out_of_range for an index beyond the end.
    void InsertPoint(int index, Math::Vector3 position, Math::Quaternion orientation, float halfWidth);
    /// Replaces the points by four along a straight line. `width` is the half width.
    void GenerateControlPoints(float length, float width);
    /// Gives a piece that was made by hand its starting shape.
    void Reset();
    void ResetWidthToDefault();
    /// Moves the scene object onto the first point, leaving the points where they are in the world.
    void ResetTransformPosition();
    void ResetTrackOccludeeProtoValues();
    void ResetTrackOccludeeProtoPositionHash();

private:
    bool HasPoint(int i) const { return i >= 0 && i < PointCount(); }
};

}  // namespace Brimvale
