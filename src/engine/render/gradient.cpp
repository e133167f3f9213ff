/*
 * A lone string becomes a one-colour list, which SampleEvenly returns at every position.
 */
#include "engine/render/gradient.h"

#include "engine/assets/fields.h"

namespace Engine {

void Gradient::Read(const DataNode& node) {
    if (node.IsString()) {
        Colors = {node.AsColor()};
    } else {
        ReadValue(node, Colors);
    }
}

}  // namespace Engine
