#pragma once

namespace Brimvale {

/// Makes the hub and the widgets known to data files.
void RegisterWidgetComponents();

}  // namespace Brimvale
