#pragma once

namespace Brimvale {

/// Lets data files name every component of the game.
void RegisterGameComponents();

}  // namespace Brimvale
