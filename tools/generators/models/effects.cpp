#include "generators/models/effects.h"

#include "generators/models/toolkit/solids.h"

namespace Models {

void WriteEffects(const ModelFolder& folder) {
    folder.Write("effects/puff", Ball(0.5f, 0, 0xffffff));
}

}  // namespace Models
