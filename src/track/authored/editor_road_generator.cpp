/*
 * Turns the control points of one track piece into quads of road, one for each neighbouring pair
 * of points. The far edge of a quad becomes the near edge of the next, so the surface has no
 * cracks where the points turn. Distances are filled in last, over the finished list.
 */
#include "track/authored/editor_road_generator.h"

#include "track/road_util.h"

namespace Brimvale {
namespace {

using Math::Vector3;

/// From the left edge of the road to the right.
Math::Line3D CrossSection(const EditorRoadGenerator::ControlPoint& point) {
    const Vector3 toRightEdge = point.Orientation * Vector3::right * point.HalfWidth;
    return {point.Position - toRightEdge, point.Position + toRightEdge};
}

}  // namespace

std::vector<RoadPiece> EditorRoadGenerator::Generate() {
    // With no points, size() - 1 below would wrap round to a huge count.
    if (Points.size() < 2) return {};
    std::vector<RoadPiece> road(Points.size() - 1, RoadPiece{Features});
    // Bounds run left start, right start, right end, left end, so p3 to p2 is the previous far
    // edge from left to right, the order that CrossSection gives.
    Math::Line3D startEdge =
        PrevPieceBounds ? Math::Line3D{PrevPieceBounds->p3, PrevPieceBounds->p2} : CrossSection(Points[0]);
    for (std::size_t i = 0; i < road.size(); ++i) {
        const Math::Line3D endEdge = CrossSection(Points[i + 1]);
        RoadPiece& piece = road[i];
        piece.Road = {Points[i].Position, Points[i + 1].Position};
        piece.Up = Points[i].Orientation * Vector3::up;
        piece.HalfWidth = Points[i].HalfWidth;
        piece.Bounds = {startEdge.start, startEdge.end, endEdge.end, endEdge.start};
        piece.ConnectToPrev = i > 0 || PrevPieceBounds.has_value();
        piece.ConnectToNext = i + 1 < road.size() || IsConnectedToNext;
        piece.NormalizedDistanceWithinTrackPiece = static_cast<float>(i) / static_cast<float>(Points.size());
        piece.MaterialIndex = MaterialIndex;
        piece.OccludeeGUID = Occludee;
        startEdge = endEdge;
    }
    RoadUtil::RecalculateDistances(road);
    return road;
}

}  // namespace Brimvale
