#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace Brimvale {

/// Marks a track whose road RoadGenerator makes from a seed.
class ProceduralTrackComponent : public Engine::Component {
public:
    std::string TrackID;
    int proceduralSeed = 0;  ///< 0 gives a new road for every race.

    void Describe(Engine::Fields& fields) override {
        fields.Required("TrackID", TrackID);
        fields("proceduralSeed", proceduralSeed);
    }
};

}  // namespace Brimvale
