#pragma once

#include <string>

namespace Engine {

/// Such as "1.0.0".
std::string ApplicationVersion();

}  // namespace Engine
