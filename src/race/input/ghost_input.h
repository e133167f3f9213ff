#pragma once

#include "race/input/battle_input.h"

namespace Brimvale {

/// The input of a ghost. It decides nothing: the ghost's playback writes the recorded control byte into it.
class GhostInput final : public IBattleInput {
public:
    explicit GhostInput(int numItems) : IBattleInput(numItems) {}
};

}  // namespace Brimvale
