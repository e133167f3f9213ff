/*
 * Makes the two shared generators on first use, each seeded from its own `std::random_device`.
 */
#include "engine/base/random.h"

namespace Engine {

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

Random& Random::Cosmetic() {
    static Random cosmetic(std::random_device{}());
    return cosmetic;
}

}  // namespace Engine
