#pragma once

#include "generators/models/toolkit/model_folder.h"

namespace Models {

/// Everything that stands on or beside a track, as "scenery/<name>".
void WriteScenery(const ModelFolder& folder);

}  // namespace Models
