#pragma once

namespace Brimvale {

/// Lets data files name the components of the cars, the camera, the item effects and the track scripts.
void RegisterRaceViewComponents();

}  // namespace Brimvale
