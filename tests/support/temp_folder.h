#pragma once

#include "engine/base/temp_folder.h"

namespace Testing {

using Engine::TempFolder;

}  // namespace Testing
