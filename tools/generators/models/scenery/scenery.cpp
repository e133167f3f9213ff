#include "generators/models/scenery/scenery.h"

#include "generators/models/toolkit/solids.h"

namespace Models {

void WriteScenery(const ModelFolder& folder) {
    folder.Write("scenery/wall", BoxBetween({-0.4f, -1, -0.2f}, {2.4f, 0, 0.2f}, 0xe8e4dc));
}

}  // namespace Models
