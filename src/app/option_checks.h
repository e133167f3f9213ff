#pragma once

#include <CLI/CLI.hpp>
#include <limits>
#include <string>

namespace Brimvale {

/// Refuses an empty value, which would otherwise quietly stand for the default, or for nothing.
inline CLI::Validator NotEmpty() {
    return {[](const std::string& value) { return value.empty() ? "The value must not be empty." : std::string(); },
            ""};
}

/// A count of at least that many, such as races to run.
inline CLI::Validator AtLeast(int least) {
    return CLI::Range(least, std::numeric_limits<int>::max());
}

}  // namespace Brimvale
