#pragma once

#include <span>

#include "track/i_road_generator.h"
#include "track/racing_line/path_piece.h"

namespace Brimvale {

/// Makes an open road from a seeded random walk of equal pieces, smoothed at the joints.
class RoadGenerator : public IRoadGenerator {
public:
    struct RoadConfiguration {
        int PieceCount = 0;
        float PieceLength = 0.0f;          ///< Metres, before smoothing.
        float PieceHalfWidth = 0.0f;       ///< Metres.
        float PieceMaxTurn = 0.0f;         ///< Degrees of heading between two pieces.
        float PieceMaxPitchChange = 0.0f;  ///< Degrees of pitch between two pieces.
        float TrackMaxSteepness = 0.0f;    ///< Degrees of pitch.

        constexpr RoadConfiguration(float pieceLength, float pieceHalfWidth, float pieceMaxTurn,
                                    float pieceMaxPitchChange, float trackMaxDistance, float trackMaxSteepness)
            : PieceCount(Math::Util::TruncateToInt((pieceLength + trackMaxDistance - 1.0f) / pieceLength)),
              PieceLength(pieceLength),
              PieceHalfWidth(pieceHalfWidth),
              PieceMaxTurn(pieceMaxTurn),
              PieceMaxPitchChange(pieceMaxPitchChange),
              TrackMaxSteepness(trackMaxSteepness) {}
    };

    /// A seed always gives the same road, except 0, which gives a new one every time.
    RoadGenerator(int seed, const RoadConfiguration& roadConfig) : seed(seed), config(roadConfig) {}

    /// Tries a few times for a road that does not cross itself, which only helps with seed 0: check other seeds with
    /// HasOverlap before shipping them.
    std::vector<RoadPiece> Generate() override;

    /// Whether, seen from above, any two pieces cross that are not neighbours.
    static bool HasOverlap(std::span<const RoadPiece> roadPieces);
    /// Tilts the edges into the bends of a racing line, which has one piece per road piece.
    static void AddBanking(std::span<RoadPiece> roadPieces, std::span<const PathPiece> optimalLine);
    /// Moves the corners at each joint to their midpoints.
    static void StitchBounds(std::span<RoadPiece> roadPieces);

private:
    std::vector<RoadPiece> GenerateMedian(int attemptSeed) const;
    void Smooth(std::span<RoadPiece> roadPieces) const;
    void AddBounds(std::span<RoadPiece> roadPieces) const;

    int seed;
    RoadConfiguration config;
};

/// The shape of the game's procedural tracks: 128 level pieces, 20 m long and 50 m wide, with 25 m of gravel each side.
inline constexpr RoadGenerator::RoadConfiguration kProceduralRoadConfiguration{20.0f, 25.0f,   35.0f,
                                                                               2.0f,  2560.0f, 0.0001f};

}  // namespace Brimvale
