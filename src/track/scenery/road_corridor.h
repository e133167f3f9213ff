#pragma once

#include <span>
#include <vector>

#include "engine/scene/math.h"
#include "track/road_piece.h"

namespace Brimvale {

/// A point of the view frame seen from above: its x and z.
inline Engine::Vec2 OnMap(Engine::Vec3 point) {
    return {point.x, point.z};
}

/// The strip that a road and its gravel take up, as cross-sections a few metres apart in the view frame.
class RoadCorridor {
public:
    struct Section {
        Engine::Vec3 Left;  ///< The outer edge of the gravel.
        Engine::Vec3 Right;
        bool IsGap = false;  ///< No road is drawn from here to the next section.

        Engine::Vec3 Middle() const { return (Left + Right) * 0.5f; }
        float Width() const { return glm::distance(Left, Right); }
        /// Level, and of unit length.
        Engine::Vec3 Rightwards() const { return Engine::Normalized((Right - Left) * Engine::Vec3(1, 0, 1)); }
    };

    /// The road must not be empty.
    explicit RoadCorridor(std::span<const RoadPiece> road);

    /// The cross-section a fraction t along a piece.
    static Section SectionOf(const RoadPiece& piece, float t);

    const std::vector<Section>& Sections() const { return sections; }
    const Engine::Bounds& Extent() const { return extent; }
    /// Metres from a point on the map to the nearest edge; negative on the road.
    float Clearance(Engine::Vec2 point) const;
    /// A smooth blend of the heights of the road's lower edge, in which the nearest stretch counts most.
    float HeightNear(Engine::Vec2 point) const;

private:
    /// What the queries need of a section, worked out once.
    struct Disc {
        Engine::Vec2 Center;
        float Radius;
        float Height;
    };

    void Add(const Section& section);

    std::vector<Section> sections;
    std::vector<Disc> discs;
    Engine::Bounds extent;
};

}  // namespace Brimvale
