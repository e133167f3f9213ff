#pragma once

#include <span>
#include <string>
#include <vector>

namespace Fuzz {

/// One way in which bytes from outside reach the program.
struct Target {
    const char* Name;
    /// Must survive any input, and throws when something that was promised does not hold.
    void (*Run)(const std::string& input);
    /// Well-formed inputs to start from.
    std::vector<std::string> (*Seeds)();
};

std::span<const Target> Targets();

}  // namespace Fuzz
