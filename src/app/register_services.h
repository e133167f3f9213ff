#pragma once

namespace Brimvale {

/// Makes the components of the store and the ads known to data files.
void RegisterServiceComponents();

}  // namespace Brimvale
