#pragma once

#include "engine/render/lighting.h"
#include "engine/scene/listed_component.h"

namespace Engine {

/// Gives the scene its light, sky and fog. The one enabled last counts. In data it has the fields of `Lighting`.
class Environment : public Listed<Environment> {
public:
    void Describe(Fields& fields) override { Light.Describe(fields); }

    Lighting Light;
};

}  // namespace Engine
