/*
 * Prints each message to standard output behind its severity; errors go there as well, not to
 * standard error.
 */
#include "core/logging/console_logger.h"

#include <iostream>

namespace Brimvale {

void ConsoleLogger::LogInfo(const std::string& msg) {
    std::cout << "Info: " << msg << '\n';
}

void ConsoleLogger::LogWarning(const std::string& msg) {
    std::cout << "Warning: " << msg << '\n';
}

void ConsoleLogger::LogError(const std::string& msg) {
    std::cout << "Error: " << msg << '\n';
}

}  // namespace Brimvale
