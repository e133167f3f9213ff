#pragma once

#include <csignal>

namespace Engine {

/// While it lives, SIGINT and SIGTERM ask for an orderly quit. A second one ends a program that hangs.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Received() const;

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

}  // namespace Engine
