#pragma once

#include <optional>
#include <vector>

#include "engine/scene/math.h"

namespace Engine {
class Fields;
}

namespace Brimvale {

/// Levels the land along a line on the map: a sea, a river or a plateau.
struct Landform {
    Engine::Vec2 From{0.0f};
    std::optional<Engine::Vec2> To;  ///< None for a round shape.
    float Radius = 0.0f;             ///< Metres from the line within which the land is level.
    float Slope = 40.0f;             ///< Metres beyond that over which it returns to its own height.
    float Level = 0.0f;

    void Describe(Engine::Fields& fields);
};

struct WaterStyle {
    float Level = -4.0f;
    Engine::Color Shallow;
    Engine::Color Deep;
    Engine::Color Shore;  ///< Of the land at the water's edge.
    bool Glows = false;   ///< Keeps its colour in any light, as lava does.

    void Describe(Engine::Fields& fields);
};

/// The land around a road. Lengths are metres.
struct GroundStyle {
    std::optional<float> Level;  ///< The height of the plain under a raised road. None to follow the road.
    float Hills = 30.0f;         ///< The greatest height above the plain.
    float HillSize = 170.0f;     ///< About how far apart the hilltops are.
    float Flat = 20.0f;          ///< How far from the road the hills begin.
    float Rise = 120.0f;         ///< How much further they take to reach their full height.
    float Rugged = 0.5f;         ///< The share of their height that varies. Low values give table mountains.
    float ChasmDepth = 16.0f;    ///< Of the gorge that is cut under each gap in the road.
    std::vector<Landform> Landforms;

    std::vector<Engine::Color> Colors;   ///< From the plain up to the hilltops.
    std::vector<Engine::Color> Patches;  ///< Fields that are scattered over the land; optional.
    std::optional<Engine::Color> Cliff;  ///< Of steep faces.
    std::optional<Engine::Color> Verge;  ///< Of the bank between the road and the land. None for no bank.
    std::optional<WaterStyle> Water;

    void Describe(Engine::Fields& fields);
    void Validate() const;
};

}  // namespace Brimvale
