#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "track/authored/track_segment.h"
#include "track/i_road_generator.h"
#include "track/palette/track_piece_modifiers.h"
#include "track/track_type.h"

namespace Engine {
class Sprite;
}

namespace Brimvale {

class CarConfigurationSO;

/// How likely computer drivers are to pick one car on a track.
struct VisualVehicleSelectionWeightInfo {
    std::shared_ptr<const CarConfigurationSO> Car;
    int SelectionWeight = 0;  ///< Must be positive.

    void Describe(Engine::Fields& fields);
};

/// An authored track, whose child objects are its pieces. It sits on a child of the track's root object.
/// In a data file the pieces are the list "Pieces", which track_layout.h describes.
class TrackComponent : public Engine::Component, public IRoadGenerator {
public:
    /// Pieces at least this far apart, in metres, do not snap together.
    static constexpr float SnappingThreshold = 100.0f;

    std::string TrackID;
    bool Unlockable = false;
    int Laps = 3;
    int MaxPlayers = 4;
    Brimvale::TrackType TrackType = Brimvale::TrackType::Normal;
    int TrackDefaultMaterial = 0;                ///< For pieces whose own material is negative.
    std::shared_ptr<Engine::Sprite> TrackImage;  ///< For the track's tile in the menus.
    bool TryAvoidPlayerDuplicateVehicles = true;
    bool TryAvoidEnemyDuplicateVehicles = true;
    std::vector<VisualVehicleSelectionWeightInfo> VehicleSelectionWeightInfos;  ///< Empty for all cars alike.

    /// Where each piece's object stood when it was added, by the piece's instance ID.
    std::map<int, Math::Vector3> LastPositions;

    void Describe(Engine::Fields& fields) override;
    void Build(const Engine::DataNode& data) override;
    void Validate() override;

    /// Bakes every piece into one road in the race frame.
    std::vector<RoadPiece> Generate() override;

    /// In hierarchy order. A piece counts when its own object is active, whatever the state of the track's root.
    std::vector<TrackPieceComponent*> GetCurrentPieces() const;
    int TrackPieceCount() const { return static_cast<int>(GetCurrentPieces().size()); }
    std::vector<TrackSegment> GetCurrentSegments() const;
    /// As the last authoring operation left them.
    const std::vector<TrackSegment>& Segments();

    // Authoring. When a shape is refused, these throw std::invalid_argument and leave the track as it was.

    /// Adds a piece after the one at that index, or the first piece.
    Engine::GameObject& AddTrackPiece(int fromTrackPieceIndex, TrackPieceModifiers::PalettePiece selectedPiece,
                                      const TrackPieceModifiers::SliderValues& rawParams);
    Engine::GameObject& AddTrackPiece(int fromTrackPieceIndex, const TrackPieceModifiers::Modifier& modifier);
    /// Pieces that were attached behind `fromTrackPiece` move along to stay attached.
    Engine::GameObject& InsertTrackPiece(std::span<const TrackSegment> segmentsBeforeInsertion,
                                         TrackPieceComponent& fromTrackPiece,
                                         const TrackPieceModifiers::Modifier& modifier);
    void RemoveTrackPiece(TrackPieceComponent& trackPiece);
    void ClearTrack();

    /// Moves and turns a piece so that it continues the one before it.
    void SnapToPreviousPiece(TrackPieceComponent& trackPiece, bool maintainXRotation);
    /// Closes the gap between a piece and the one before or after it. Returns whether anything moved.
    bool SnapPiece(bool usingPrevPiece, TrackPieceComponent& currPiece, TrackPieceComponent& snapPiece,
                   bool maintainXRotation);
    /// Closes the small gaps within each segment, leaving `exclusionPiece` where it is.
    static void EnsureSegments(std::span<TrackPieceComponent* const> currentTrackPieces,
                               std::span<const TrackSegment> currentSegments,
                               const TrackPieceComponent* exclusionPiece = nullptr);
    static void OnTrackPieceMoved(std::span<TrackPieceComponent* const> latestTrackPieces,
                                  std::span<const TrackSegment> latestSegments, TrackPieceComponent& trackPiece);
    /// Puts the pieces' objects into the order of the numbers in their names.
    static void EnsureSiblingOrder(std::vector<TrackPieceComponent*> currentPieces);
    /// Restores order and names after an undone edit.
    void UndoCallback();

private:
    /// Stands in the field list for data that Build has already read.
    struct ReadByBuild {
        void Read(const Engine::DataNode& /*data*/) {}
    };

    TrackPieceComponent& CreatePiece(std::size_t index);
    void ShapeNewPiece(TrackPieceComponent& trackPiece, const TrackPieceModifiers::Modifier& modifier);
    void FinishNewPiece(TrackPieceComponent& trackPiece);
    void SnapRestOfSegment(std::span<const TrackSegment> inSegments, const TrackPieceComponent& first,
                           bool maintainXRotation);
    void OnPiecesChanged();

    std::optional<std::vector<TrackSegment>> segments;
    ReadByBuild layout;
};

}  // namespace Brimvale
