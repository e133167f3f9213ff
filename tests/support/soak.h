#pragma once

#include <cstdlib>

namespace Testing {

/// How much of an endurance test to run: little by default, and all of it under scripts/soak.
inline int Rounds(int shortForm, int longForm) {
    return std::getenv("VEXEL_SOAK") ? longForm : shortForm;
}

}  // namespace Testing
