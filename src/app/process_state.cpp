#include "app/process_state.h"

#include "core/util/name_generator.h"
#include "engine/base/random.h"
#include "race/ai/aidb.h"
#include "race/battle_state.h"

namespace Brimvale {

void ResetProcessState(std::uint64_t seed) {
    Engine::Random::Shared() = Engine::Random(seed);
    // Seeded apart rather than forked, so that the main source's draws stay those of the seed alone.
    Engine::Random::Cosmetic() = Engine::Random(~seed);
    AIDB::Reset();
    BattleState::Balancer = {};
    Utils::NameGenerator::Reset();
}

}  // namespace Brimvale
