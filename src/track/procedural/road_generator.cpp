/*
 * Makes a road as a random walk of straight pieces, pulls its joints toward a smoother line and
 * builds the corners of each piece. Generate repeats these steps while the road crosses itself, up
 * to a fixed number of attempts. Smoothing changes the lengths, so distances are computed after
 * it, and the corners are built last from the moved centre lines. AddBanking is a separate step
 * that needs those corners and a racing line.
 */
#include "track/procedural/road_generator.h"

#include <array>
#include <chrono>

#include "foundation/geometry.h"
#include "foundation/seeded_random.h"
#include "track/road_util.h"
#include "track/world_configuration.h"

namespace Brimvale {
namespace {

using Math::Vector2;
using Math::Vector3;
namespace Util = Math::Util;

constexpr int kMaxAttempts = 10;
constexpr int kSmoothingPasses = 5;
/// All passes together move a joint by at most this share of the half width.
constexpr float kSmoothingReach = 0.75f;

constexpr float kBankPerCurvature = -2500.0f;  ///< Metres of edge height per 1/m.
constexpr float kMaxBank = 10.0f;              ///< Metres.
constexpr float kBankCarriedOver = 0.25f;      ///< The share of one piece's bank that the next starts from.
constexpr float kFullResponseBank = 15.0f;     ///< Metres. A target this high would be reached at once.

int MillisecondTicks() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::array<Math::Line, 4> EdgesFromAbove(const RoadPiece& piece) {
    const Vector2 p0(piece.Bounds.p0), p1(piece.Bounds.p1), p2(piece.Bounds.p2), p3(piece.Bounds.p3);
    return {{{p0, p1}, {p1, p2}, {p2, p3}, {p3, p0}}};
}

bool Crosses(const RoadPiece& a, const RoadPiece& b) {
    Vector2 crossing;
    for (const Math::Line& edgeOfA : EdgesFromAbove(a)) {
        for (const Math::Line& edgeOfB : EdgesFromAbove(b)) {
            if (Util::LineSegmentIntersect(edgeOfA, edgeOfB, crossing)) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<RoadPiece> RoadGenerator::Generate() {
    for (int attempt = 1;; ++attempt) {
        // Attempts take less than a millisecond, so the clock alone would repeat a failed one.
        std::vector<RoadPiece> road = GenerateMedian(seed != 0 ? seed : MillisecondTicks() ^ (attempt << 24));
        Smooth(road);
        RoadUtil::RecalculateDistances(road);
        AddBounds(road);
        // With a fixed seed each attempt gives the same road, so one that crosses itself is
        // returned after the tenth.
        if (attempt == kMaxAttempts || !HasOverlap(road)) return road;
    }
}

std::vector<RoadPiece> RoadGenerator::GenerateMedian(int attemptSeed) const {
    Math::SeededRandom random(attemptSeed);
    const auto drawSigned = [&random] { return static_cast<float>(2.0 * random.NextDouble() - 1.0); };

    std::vector<RoadPiece> road(Util::Max(config.PieceCount, 0));
    float heading = 0.0f;
    float pitch = 0.0f;
    Vector3 position;
    for (RoadPiece& piece : road) {
        // The rise is added to a full piece length on the level, so a sloping piece is longer than
        // PieceLength.
        const Vector3 step = Vector3(Util::AngleToDirection(heading)) * config.PieceLength +
                             WorldConfig.Up * config.PieceLength * Util::Sin(pitch);
        piece.Road = {position, position + step};
        piece.Up = WorldConfig.Up;
        piece.ConnectToPrev = &piece != &road.front();
        piece.ConnectToNext = &piece != &road.back();
        position = piece.Road.end;
        // The heading is drawn before the pitch. Changing the order or number of draws would
        // change the road that a seed gives.
        heading += config.PieceMaxTurn * drawSigned();
        pitch = Util::Clamp(pitch + config.PieceMaxPitchChange * drawSigned(), -config.TrackMaxSteepness,
                            config.TrackMaxSteepness);
    }
    return road;
}

void RoadGenerator::Smooth(std::span<RoadPiece> roadPieces) const {
    // With a half width of 25 m a joint moves at most 3.75 m per pass, or 18.75 m over all five.
    const float maxMove = config.PieceHalfWidth / kSmoothingPasses * kSmoothingReach;
    for (int pass = 0; pass < kSmoothingPasses; ++pass) {
        for (std::size_t i = 1; i < roadPieces.size(); ++i) {
            Math::Line3D& before = roadPieces[i - 1].Road;
            Math::Line3D& after = roadPieces[i].Road;
            // Pulls the joint toward the line between its two neighbours. Both pieces take the
            // moved point, so the road stays joined, and its first and last points stay where they
            // are.
            const Vector3 toChord =
                Util::ClosestPointOnLine(Math::Line3D{before.start, after.end}, before.end) - before.end;
            const float distance = toChord.magnitude();
            if (distance > 0.0f) after.start = before.end += toChord * Util::Min(distance, maxMove) / distance;
        }
    }
}

void RoadGenerator::AddBounds(std::span<RoadPiece> roadPieces) const {
    const RoadPiece* previous = nullptr;
    for (RoadPiece& piece : roadPieces) {
        const Vector3 toRightEdge = RoadUtil::RoadBasisAsTransform(piece).right() * config.PieceHalfWidth;
        // The start corners are the previous piece's end corners, so no gap opens on a bend.
        piece.Bounds = {previous ? previous->Bounds.p3 : piece.Road.start - toRightEdge,
                        previous ? previous->Bounds.p2 : piece.Road.start + toRightEdge, piece.Road.end + toRightEdge,
                        piece.Road.end - toRightEdge};
        previous = &piece;
    }
}

bool RoadGenerator::HasOverlap(std::span<const RoadPiece> roadPieces) {
    for (std::size_t i = 0; i < roadPieces.size(); ++i) {
        // Neighbours share two corners, so the search starts two pieces on.
        for (std::size_t j = i + 2; j < roadPieces.size(); ++j) {
            if (Crosses(roadPieces[i], roadPieces[j])) return true;
        }
    }
    return false;
}

void RoadGenerator::AddBanking(std::span<RoadPiece> roadPieces, std::span<const PathPiece> optimalLine) {
    float bank = 0.0f;
    for (std::size_t k = 1; k < roadPieces.size(); ++k) {
        // For a curvature of 0.002 the target is -5 m. From level, a third of that is reached,
        // -1.67 m; a second such piece starts from -0.42 m and reaches -1.94 m.
        const float target = Util::Clamp(kBankPerCurvature * optimalLine[k].curvature, -kMaxBank, kMaxBank);
        bank = Util::Lerp(kBankCarriedOver * bank, target, Util::Abs(target) / kFullResponseBank);
        RoadPiece& piece = roadPieces[k];
        // A negative bank raises the right edge and lowers the left. Only the end corners move
        // here; StitchBounds then averages them with the start corners of the next piece, which
        // halves the tilt at a joint.
        piece.Bounds.p2 -= piece.Up * bank;
        piece.Bounds.p3 += piece.Up * bank;
    }
    StitchBounds(roadPieces);
}

void RoadGenerator::StitchBounds(std::span<RoadPiece> roadPieces) {
    for (std::size_t i = 1; i < roadPieces.size(); ++i) {
        Math::Quad3D& before = roadPieces[i - 1].Bounds;
        Math::Quad3D& after = roadPieces[i].Bounds;
        before.p2 = after.p1 = (before.p2 + after.p1) * 0.5f;
        before.p3 = after.p0 = (before.p3 + after.p0) * 0.5f;
    }
}

}  // namespace Brimvale
