/*
 * Gives the text of the `VEXEL_VERSION` macro, fixed at compile time.
 */
#include "engine/base/version.h"

namespace Engine {

std::string ApplicationVersion() {
    return VEXEL_VERSION;
}

}  // namespace Engine
