#pragma once

#include <memory>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace Engine {
class Sprite;
}

namespace Brimvale {

/// Marks a track whose road RoadGenerator makes from a seed.
class ProceduralTrackComponent : public Engine::Component {
public:
    std::string TrackID;
    int proceduralSeed = 0;                      ///< 0 gives a new road for every race.
    std::shared_ptr<Engine::Sprite> TrackImage;  ///< For the track's tile in the menus.

    void Describe(Engine::Fields& fields) override;
};

}  // namespace Brimvale
