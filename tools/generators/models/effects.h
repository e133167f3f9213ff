#pragma once

#include "generators/models/toolkit/model_folder.h"

namespace Models {

/// The props and particles of items and of driving, under "effects/".
void WriteEffects(const ModelFolder& folder);

}  // namespace Models
