#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

/// Discards standard error while it lives. The sound and display libraries complain there about every driver that
/// they try in vain, which would bury the one sentence that the player should read.
class MutedStandardError {
public:
    MutedStandardError() : saved(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int saved;
};

}  // namespace Engine
