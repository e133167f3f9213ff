#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Objects keep their members in the order they were written.
using Json = nlohmann::ordered_json;

}  // namespace Engine
