/*
 * Starts child processes with posix_spawn and collects their exit. RunProgram waits for its child
 * at once, while ServerProcess keeps the child's pid and learns its address from the first line of
 * its output. The pid is the state that Signal, Stop, Wait and the destructor share; it is 0 once
 * the child has been waited for.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace Testing {

int RunProgram(const std::vector<std::string>& words, const std::filesystem::path& errorFile) {
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    // The list must end in a null pointer. The others point into the words, which outlive the
    // spawn.
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, just like one that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void MakeCertificate(const std::filesystem::path& folder) {
    const int status =
        RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-subj", "/CN=test", "-days", "1", "-addext", "subjectAltName=IP:127.0.0.1", "-out",
                    folder / "cert.pem", "-keyout", folder / "key.pem"});
    if (status != 0) throw std::runtime_error("Cannot make a certificate.");
}

ServerProcess::ServerProcess(const std::string& database, const std::vector<std::string>& extra,
                             const std::filesystem::path& errorFile) {
    // The server is looked up beside the running executable, whatever the working directory is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexel-server";
    // Port 0 lets the system choose a free port, which is why the address has to be read back from
    // the output.
    std::vector<std::string> words = {program, "--db", database, "--listen", "127.0.0.1:0"};
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, the read below would never see the end of the output
    // of a child that died early.
    close(output[1]);
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) Url += c;
    close(output[0]);
    if (error != 0) throw std::runtime_error("Cannot start " + program + ".");
    const size_t start = Url.find("http");
    if (start == std::string::npos) {
        // The destructor does not run when a constructor throws, so the child is ended and reaped
        // here.
        Stop(SIGKILL);
        throw std::runtime_error("The server did not start.");
    }
    Url.erase(0, start);
}

ServerProcess::~ServerProcess() {
    if (pid != 0) Stop(SIGKILL);
}

// Call this only before Wait: with a pid of 0, kill would reach this process's whole group.
void ServerProcess::Signal(int signal) const {
    kill(pid, signal);
}

int ServerProcess::Stop(int signal) {
    kill(pid, signal);
    return Wait();
}

int ServerProcess::Wait() {
    int status = 0;
    // Clears the pid, so that the destructor sends no signal to a process that is already reaped.
    waitpid(std::exchange(pid, 0), &status, 0);
    return status;
}

}  // namespace Testing
