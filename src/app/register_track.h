#pragma once

namespace Brimvale {

/// Lets data files name the components of tracks and of their visuals.
void RegisterTrackComponents();

}  // namespace Brimvale
