#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/base/http_client.h"
#include "sdk/backend/http_backend_host.h"
#include "server/http_server.h"
#include "support/soak.h"
#include "support/test_world.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using ServedTest = BackendTest;

RawClient::Exchange Over(Sdk::HttpBackendHost host) {
    return [transport = std::shared_ptr(host.Connect({}))](const std::string& request) {
        return transport->Exchange(request, 10);
    };
}

/// Runs a program found on the path, without a shell, and gives its exit status.
int RunProgram(const std::vector<std::string>& words) {
    std::vector<char*> arguments;
    for (const std::string& word : words) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The real vexel-server, as a child process.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexel-server";
        // Races here end at once, and only their stunt points count.
        const char* arguments[] = {program.c_str(), "--db",        database.c_str(),
                                   "--listen",      "127.0.0.1:0", "--race-time-tolerance-ms",
                                   "1000000000",    nullptr};
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe.");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) Url += c;
        close(output[0]);
        if (error != 0) throw std::runtime_error("Cannot start " + program + ".");
        Url.erase(0, Url.find("http"));
    }
    ~ServerProcess() {
        if (pid != 0) Stop(SIGKILL);
    }

    /// Gives the wait status.
    int Stop(int signal) {
        int status = 0;
        kill(pid, signal);
        waitpid(std::exchange(pid, 0), &status, 0);
        return status;
    }

    std::string Url;

private:
    pid_t pid = 0;
};

TEST_F(ServedTest, TurnsDownBadRequestsClearlyAndCarriesOn) {
    const Server::HttpServer server(*backend, {});
    const auto post = [&](const std::string& path, const std::string& body) {
        return Engine::SendHttp({.Origin = server.Url(), .Path = path, .Method = "POST", .Body = body});
    };
    const std::pair<std::string, const char*> cases[] = {
        {"{", "not a JSON object"},
        {std::string(5000, '[') + std::string(5000, ']'), "nested too deeply"},
        {R"({"request":7})", "request must be a text."},
        {R"({"request":"GIVEMONEY"})", "UNKNOWN_REQUEST"},
        {R"({"request":"ACCOUNTDETAILS"})", "NO_SESSION"},
        {R"({"request":"ACCOUNTDETAILS","session":"' OR 1=1 --"})", "NO_SESSION"},
        {R"({"request":"AUTHENTICATE","data":[]})", "data must be an object."},
        {R"({"request":"AUTHENTICATE","data":{"deviceId":"secret"}})", "data.deviceId must have"}};
    for (const auto& [body, message] : cases)
        EXPECT_THAT(post("/api", body).Body, testing::AllOf(HasSubstr(message), Not(HasSubstr("secret"))));
    EXPECT_EQ(post("/api", std::string(Server::Backend::kMaxRequestBytes + 1, ' ')).Status, 413);
    EXPECT_EQ(Engine::SendHttp({.Origin = server.Url(), .Path = "/backend.db"}).Status, 404);
    EXPECT_EQ(RawClient(Over(Sdk::HttpBackendHost(server.Url())), "Ann").Has("CASH"), 100);

    const int taken = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    EXPECT_THROW(Server::HttpServer(*backend, {.Port = taken}), std::runtime_error);
}

TEST_F(ServedTest, SpeaksHttpsOnlyToThoseWhoTrustItsCertificate) {
    const std::string certificate = folder / "cert.pem";
    const std::string key = folder / "key.pem";
    EXPECT_THROW(Server::HttpServer(*backend, {.Certificate = certificate, .PrivateKey = key}), std::runtime_error);

    ASSERT_EQ(RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                          "-nodes", "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate,
                          "-keyout", key}),
              0);
    const Server::HttpServer server(*backend, {.Certificate = certificate, .PrivateKey = key});
    EXPECT_EQ(RawClient(Over(Sdk::HttpBackendHost(server.Url(), certificate)), "Ann").Has("CASH"), 100);
    EXPECT_THROW(RawClient(Over(Sdk::HttpBackendHost(server.Url())), "Ann"), std::runtime_error);
}

TEST_F(ServedTest, KeepsManyPlayersApartAtOnce) {
    const Server::HttpServer server(*backend, {});
    const int races = Rounds(2, 20);
    std::vector<std::jthread> players;
    for (int number = 1; number <= 64; ++number) {
        players.emplace_back([&, number] {
            RawClient player(Over(Sdk::HttpBackendHost(server.Url())), "Player" + std::to_string(number));
            player.Clock = &clock;
            for (int race = 0; race < races; ++race) player.Race("FREE", {{"STUNTPOINTS", number}});
            EXPECT_EQ(player.Account()["stuntPoints"], number * races);
        });
    }
}

TEST(ServerProgram, LosesNothingAcknowledgedWhenKilledAndStopsCleanlyOnRequest) {
    const TempFolder folder;
    const std::string track = "TRACK_FREEWAYFEVER";
    int acknowledged = 0;
    for (int round = 0; round < Rounds(5, 101); ++round) {
        ServerProcess server(folder / "backend.db");
        const RawClient player(Over(Sdk::HttpBackendHost(server.Url)), "Ann");

        // The race in flight at the kill may or may not have been settled, but never in part.
        const int settled = player.Account()["stuntPoints"];
        EXPECT_THAT(settled, testing::AnyOf(acknowledged, acknowledged + 1));
        EXPECT_EQ(player.Do("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA")["playerRankingInfo"]["placementTotals"]["0"],
                  settled);

        std::atomic<int> races = settled;
        std::thread racer([&] {
            try {
                for (;; ++races) player.Race(track, {{"STUNTPOINTS", 1}, {"TIMEMS", 200000}}, "CAR_RAZORBACK");
            } catch (const std::runtime_error&) {
                acknowledged = races.exchange(INT32_MAX);
            }
        });
        while (races < settled + 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round % 5003));
        const bool gently = round == 3;
        const int status = server.Stop(gently ? SIGTERM : SIGKILL);
        racer.join();
        EXPECT_EQ(status, gently ? 0 : SIGKILL);
    }
    EXPECT_GE(acknowledged, 15);
}

}  // namespace
}  // namespace Testing
