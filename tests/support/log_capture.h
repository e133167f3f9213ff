#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace Testing {

/// Collects what is logged while it lives.
struct LogCapture {
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;  ///< With assertions and exceptions.

    Engine::LogListener Listener{[this](Engine::LogType type, const std::string& message) {
        (Engine::IsFailure(type) ? Errors : type == Engine::LogType::Warning ? Warnings : Infos).push_back(message);
    }};
};

}  // namespace Testing
