#pragma once

#include "engine/scene/listed_component.h"

namespace Engine {

/// The ears, usually on a camera. The one enabled last counts; without any, all sounds play flat.
class AudioListener : public Listed<AudioListener> {};

}  // namespace Engine
