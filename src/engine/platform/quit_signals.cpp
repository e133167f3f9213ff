/*
 * Turns SIGINT and SIGTERM into a flag that the program polls, and puts the previous handlers back
 * on destruction.
 */
#include "engine/platform/quit_signals.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<bool> received = false;
static_assert(std::atomic<bool>::is_always_lock_free, "It is written from a signal handler.");

}  // namespace

QuitSignals::QuitSignals() {
    received = false;
    struct sigaction action {};
    action.sa_handler = [](int) { received = true; };
    // SA_RESETHAND restores the default action once a signal has arrived, so a second one of the
    // same kind ends the process.
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool QuitSignals::Received() const {
    return received;
}

}  // namespace Engine
