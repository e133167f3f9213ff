/*
 * Keeps the id of the current OpenGL context and sets the state that the renderer takes for
 * granted. `OnContextCreated` needs the new context to be current, as it queries the driver.
 */
#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine::Gpu {
namespace {

constexpr std::array<std::string_view, 3> kSoftwareRenderers = {"llvmpipe", "softpipe", "SwiftShader"};

// Never goes down, so an id is not reused and objects from a lost context cannot pass for current
// ones.
unsigned contextsCreated = 0;
unsigned currentContext = 0;
bool software = false;

}  // namespace

void OnContextCreated() {
    currentContext = ++contextsCreated;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name != nullptr ? name : "";
    software = std::ranges::any_of(kSoftwareRenderers,
                                   [&](std::string_view known) { return renderer.find(known) != renderer.npos; });
    // By default OpenGL expects rows to start at multiples of 4 bytes, and would read a tightly
    // packed bitmap 5 bytes wide as 8 per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void OnContextDestroyed() {
    currentContext = 0;
}

bool IsAvailable() {
    return currentContext != 0;
}

bool IsSoftware() {
    return software;
}

unsigned ContextId() {
    return currentContext;
}

}  // namespace Engine::Gpu
