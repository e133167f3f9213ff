/*
 * Lists the shared material; TrailRenderer calls it before listing its own fields.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields("Material", Material);
}

}  // namespace Engine
