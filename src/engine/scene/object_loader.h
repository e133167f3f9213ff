#pragma once

#include "engine/assets/data_node.h"

namespace Engine {

class GameObject;

/// Builds the object that `data` describes, outside the scene: nothing in it has woken. See docs/engine.md for the
/// format. Throws `DataError` and leaves nothing behind if the data is bad.
GameObject& LoadDetachedObject(const DataNode& data);

/// Builds the object and puts it into the scene, as a root or under `parent`.
GameObject& LoadObject(const DataNode& data, GameObject* parent = nullptr);

}  // namespace Engine
