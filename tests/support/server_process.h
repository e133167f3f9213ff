#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// Runs a program found on the path, without a shell and with its error output discarded or kept in the file, and gives
/// its exit status.
int RunProgram(const std::vector<std::string>& words, const std::filesystem::path& errorFile = "/dev/null");

/// Makes a self-signed certificate for 127.0.0.1 and its key in the folder, as cert.pem and key.pem.
void MakeCertificate(const std::filesystem::path& folder);

/// The real vexel-server, as a child process listening on a free loopback port.
class ServerProcess {
public:
    /// Throws when the server does not say where it listens; the extra arguments follow the database's. Its error
    /// output, its operator's log, goes to the file, or is shared with this process when none is given.
    explicit ServerProcess(const std::string& database, const std::vector<std::string>& extra = {},
                           const std::filesystem::path& errorFile = {});
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    void Signal(int signal) const;
    /// Sends the signal and gives the wait status.
    int Stop(int signal);
    /// Waits for the server to end by itself, and gives the wait status.
    int Wait();

    std::string Url;

private:
    pid_t pid = 0;
};

}  // namespace Testing
