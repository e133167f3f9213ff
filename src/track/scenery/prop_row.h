#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "track/occlusion/area_mask.h"

namespace Engine {
class Fields;
class Mesh;
}  // namespace Engine

namespace Brimvale {

enum class PropSide {
    Both,
    Left,
    Right,
    Middle,  ///< Over or under the centre line.
    Across,  ///< Spans the road and its gravel. The model is stretched from a width of 36 m.
    OnRoad,  ///< Lies on the road proper. The model is stretched from a width of 24 m.
};

enum class PropStand {
    Ground,    ///< Only on dry land.
    Water,     ///< Only afloat.
    RoadLevel  ///< At the height of the nearer edge of the road.
};

enum class BendDirection { Left, Right };

/// Copies of some models along a stretch of road. A wide Offset makes it a scatter. Lengths are metres, and a pair of
/// numbers is a range from which each copy draws.
struct PropRow {
    std::vector<std::shared_ptr<Engine::Mesh>> Models;  ///< Each stands on its origin, with its front towards -Z.
    std::vector<Engine::Color> Tints;

    float From = 0.0f;
    std::optional<float> To;            ///< None for a whole lap.
    float Every = 0.0f;                 ///< 0 for a single copy at From.
    float Chance = 1.0f;                ///< That a place is used.
    std::string OnEvent;                ///< Instead, one copy wherever a stretch with this event begins.
    std::optional<BendDirection> Bend;  ///< Only where the road bends this way.

    PropSide Side = PropSide::Both;
    Engine::Vec2 Offset{1.0f};  ///< From the outer edge of the gravel to the copy's footprint.
    PropStand Stand = PropStand::Ground;
    Engine::Vec2 Height{0.0f};  ///< Above what it stands on.
    Engine::Vec2 Scale{1.0f};
    Engine::Vec2 Yaw{0.0f, 360.0f};  ///< Degrees. 0 faces the drivers and 90 the road, on either side.
    bool Tumbles = false;            ///< Turned any way at all.
    bool MayOverlap = false;         ///< With other props. Nothing beside the road ever overlaps the road.

    float DrawDistance = 0.0f;  ///< 0 for as far as the fog allows.
    bool IsSolid = false;       ///< The camera will not look through it.
    AreaMask OccludedInAreas;

    void Describe(Engine::Fields& fields);
    void Validate() const;
};

}  // namespace Brimvale
