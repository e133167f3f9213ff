#include "engine/base/random.h"

namespace Engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

}  // namespace Engine
