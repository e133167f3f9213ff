#pragma once

namespace Brimvale {
class GameHost;
}

namespace Testing {

/// Starts and reports a race worth one stunt point. True once the backend has acknowledged it, and so has it on its
/// disk.
bool EarnAPoint(Brimvale::GameHost& host);

}  // namespace Testing
