/*
 * Thins the pieces of a road into cross-sections and answers how far a point is from the road and
 * how high the road is near it. The constructor passes each kept section to Add, which also stores
 * it as a disc as wide as the strip. Both queries walk all the discs, so their cost grows with the
 * length of the road.
 */
#include "track/scenery/road_corridor.h"

#include "core/util/host_math.h"
#include "track/road_util.h"
#include "track/view_frame.h"

namespace Brimvale {
namespace {

using Engine::Vec2;

constexpr float kSectionSpacing = 7.5f;  ///< Metres.

bool HaveSameOutline(const RoadPiece& a, const RoadPiece& b) {
    return a.InvisibleTrack == b.InvisibleTrack && a.LeftGravelWidth == b.LeftGravelWidth &&
           a.RightGravelWidth == b.RightGravelWidth;
}

}  // namespace

RoadCorridor::RoadCorridor(std::span<const RoadPiece> road) {
    float nextDistance = 0.0f;
    const RoadPiece* previous = &road.front();
    for (const RoadPiece& piece : road) {
        const bool changes = !HaveSameOutline(*previous, piece);
        // Closes the old outline at the end of its last piece, so that a change of gravel width or
        // a gap starts sharply instead of being blended over the spacing.
        if (changes) Add(SectionOf(*previous, 1.0f));
        if (changes || piece.Distance >= nextDistance) {
            Add(SectionOf(piece, 0.0f));
            // Counted from the section just added: one at 10 m makes the next due at 17.5 m.
            nextDistance = piece.Distance + kSectionSpacing;
        }
        previous = &piece;
    }
    Add(SectionOf(road.back(), 1.0f));
}

RoadCorridor::Section RoadCorridor::SectionOf(const RoadPiece& piece, float t) {
    const auto at = [&](float x) { return Math::ToHost(RaceToView(RoadUtil::RoadLStoWS(piece, x, t))); };
    // Gravel widths share the unit of x, in which the road spans 0 to 1, so a left width of 0.25
    // gives x = -0.25.
    return {at(-piece.LeftGravelWidth), at(1.0f + piece.RightGravelWidth), piece.InvisibleTrack};
}

void RoadCorridor::Add(const Section& section) {
    sections.push_back(section);
    discs.push_back({OnMap(section.Middle()), section.Width() * 0.5f, std::min(section.Left.y, section.Right.y)});
    extent.Encapsulate(section.Left);
    extent.Encapsulate(section.Right);
}

float RoadCorridor::Clearance(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Disc& disc : discs) nearest = std::min(nearest, glm::distance(point, disc.Center) - disc.Radius);
    return nearest;
}

float RoadCorridor::HeightNear(Vec2 point) const {
    float sum = 0.0f;
    float totalWeight = 0.0f;
    for (const Disc& disc : discs) {
        const Vec2 away = point - disc.Center;
        // The squared radius keeps the weight finite at a disc's centre. With a radius of 5 m, a
        // disc centred on the point weighs 1/625 and one 10 m away 1/15625.
        const float squaredDistance = glm::dot(away, away) + disc.Radius * disc.Radius;
        const float weight = 1.0f / (squaredDistance * squaredDistance);
        sum += weight * disc.Height;
        totalWeight += weight;
    }
    return sum / totalWeight;
}

}  // namespace Brimvale
