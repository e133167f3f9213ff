/*
 * Throws from both update methods of `VisualState`, so that ticking one, or not overriding its
 * `VisualFrameUpdate`, shows at once.
 */
#include "core/state/state.h"

#include <stdexcept>

namespace Brimvale {

void VisualState::Tick() {
    throw std::logic_error("Tick was called for VisualState, VisualFrameUpdate should be called instead.");
}

void VisualState::VisualFrameUpdate(float /*elapsedFrameTime*/) {
    throw std::logic_error("VisualFrameUpdate called for base class.");
}

}  // namespace Brimvale
