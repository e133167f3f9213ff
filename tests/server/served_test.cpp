/*
 * Runs the game's backend behind a real HTTP server and checks what clients, operators and other
 * users of the machine can observe. The first tests start a server inside the test process on the
 * fixture's backend, while the ServerProgram tests launch the separate program, send it signals
 * and read its exit status, files and log. Players are driven by RawClient through the exchange
 * that Over builds, and HeldConnection leaves requests half sent where a test needs one under way.
 * The tests that span several starts reuse one database file, so what a stopped or killed server
 * left on disk is what the next one opens.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/http_client.h"
#include "sdk/backend/backend_message.h"
#include "sdk/backend/http_backend_host.h"
#include "server/http_server.h"
#include "server/operator_log.h"
#include "support/loopback_client.h"
#include "support/server_process.h"
#include "support/soak.h"
#include "support/test_world.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using ServedTest = BackendTest;

// The host is destroyed when the call ends, so the closure keeps the transport itself. Holding it
// in a shared_ptr makes the closure copyable, and copies of the exchange then use the same
// transport.
RawClient::Exchange Over(Sdk::HttpBackendHost host) {
    return [transport = std::shared_ptr(host.Connect({}))](const std::string& request) {
        return transport->Exchange(request, 10);
    };
}

TEST_F(ServedTest, TurnsDownBadRequestsClearlyAndCarriesOn) {
    const Server::HttpServer server(*backend, {});
    const auto post = [&](const std::string& path, const std::string& body) {
        return Engine::SendHttp({.Origin = server.Url(), .Path = path, .Method = "POST", .Body = body});
    };
    // Pairs a body with a part of the reply it must get. The last one puts the word secret into a
    // field that is refused, so the check below also proves that a refusal doesn't echo what the
    // client sent.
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
    // One byte above the limit is enough for 413, and the size decides it: the body is only
    // spaces, which would otherwise be answered as malformed JSON.
    EXPECT_EQ(post("/api", std::string(Server::Backend::kMaxRequestBytes + 1, ' ')).Status, 413);
    // The path names the file that the backend keeps its database in; the server must not hand out
    // files from that folder.
    EXPECT_EQ(Engine::SendHttp({.Origin = server.Url(), .Path = "/backend.db"}).Status, 404);
    // After all those refusals a new player can still sign in and finds the 100 CASH of a fresh
    // account.
    EXPECT_EQ(RawClient(Over(Sdk::HttpBackendHost(server.Url())), "Ann").Has("CASH"), 100);

    // The port is whatever follows the last colon of the URL. The first server still holds it, so
    // a second one must fail in its constructor and not come up without listening.
    const int taken = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    EXPECT_THROW(Server::HttpServer(*backend, {.Port = taken}), std::runtime_error);
}

TEST_F(ServedTest, SpeaksHttpsOnlyToThoseWhoTrustItsCertificate) {
    const std::string certificate = folder / "cert.pem";
    const std::string key = folder / "key.pem";
    // Neither file has been written yet; MakeCertificate runs further down. A server asked for
    // HTTPS must throw here, not fall back to plain HTTP.
    EXPECT_THROW(Server::HttpServer(*backend, {.Certificate = certificate, .PrivateKey = key}), std::runtime_error);
    // A pipe would be waited for without end, and a device read without end.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Joining an absolute path to a folder yields the absolute path, so the first round reads
    // /dev/zero itself and the second the pipe made above. Nobody writes to that pipe, so a plain
    // blocking open would hang the test.
    for (const char* endless : {"/dev/zero", "pipe"}) {
        EXPECT_THROW(Server::HttpServer(*backend, {.Certificate = folder / endless, .PrivateKey = folder / endless}),
                     std::runtime_error);
    }

    MakeCertificate(folder.Path());
    const Server::HttpServer server(*backend, {.Certificate = certificate, .PrivateKey = key});
    // The client is given the server's own certificate as the one to rely on, which is what makes
    // this self-made certificate acceptable.
    EXPECT_EQ(RawClient(Over(Sdk::HttpBackendHost(server.Url(), certificate)), "Ann").Has("CASH"), 100);
    // Told apart from a lost connection, so that the player hears which server is not trusted.
    try {
        // No certificate file is named here. The try block is used instead of EXPECT_THROW because
        // the code and host inside the exception are checked too; if nothing is thrown,
        // ADD_FAILURE reports it.
        const RawClient trusting(Over(Sdk::HttpBackendHost(server.Url())), "Ann");
        ADD_FAILURE() << "a certificate that nobody signed was trusted";
    } catch (const Sdk::TransportError& untrusted) {
        EXPECT_EQ(untrusted.Code, Sdk::ErrorCode::kUntrustedCertificate);
        EXPECT_EQ(untrusted.Host, "127.0.0.1");
    }
    // A file of trusted certificates that holds none, as one replaced since the game remembered it, trusts nothing.
    try {
        // key.pem is a readable PEM file without a certificate in it, so the connection must fail
        // for want of trust, with the same code as above.
        const RawClient trustingNothing(Over(Sdk::HttpBackendHost(server.Url(), key)), "Ann");
        ADD_FAILURE() << "a file without certificates was trusted";
    } catch (const Sdk::TransportError& untrusted) {
        EXPECT_EQ(untrusted.Code, Sdk::ErrorCode::kUntrustedCertificate);
    }
}

// Behind a reverse proxy every player would share its address's limits; nobody else may claim an address, and of the
// proxy's list only the last entry, the one that the proxy saw, counts.
TEST_F(ServedTest, TakesTheClientFromTheTrustedProxyAloneAndCountsTurnAwaysForTheOperator) {
    std::vector<std::string> log;
    // The sink may be called from the server's threads, so each append to log takes this mutex.
    std::mutex logged;
    const auto previous = Server::OperatorLog::SetSink([&](std::string_view line) {
        const std::lock_guard lock(logged);
        log.emplace_back(line);
    });
    {
        // At 0.001 requests a second an allowance takes 1000 s to grow by one, so during the test
        // each address has just its burst of 2, and its third request gets 429.
        Server::HttpServer server(*backend,
                                  {.RequestsPerSecond = 0.001, .RequestBurst = 2, .TrustedProxy = "127.0.0.1"});
        const auto status = [&](const char* from, const std::string& forwardedFor) {
            // Without a session this is refused with NO_SESSION, yet the HTTP status stays 200.
            // That separates requests which reached the backend from those turned away with 429.
            const std::string body = R"({"request":"ACCOUNTDETAILS"})";
            const std::string reply = LoopbackClient(server.Url(), from)
                                          .SendRaw(fmt::format("POST /api HTTP/1.1\r\nHost: t\r\nContent-Type: "
                                                               "application/json\r\nX-Forwarded-For: {}\r\n"
                                                               "Content-Length: {}\r\n\r\n{}",
                                                               forwardedFor, body.size(), body));
            // A reply starts with "HTTP/1.1 ", nine characters, so the three after them are the
            // status.
            return reply.substr(9, 3);
        };
        const std::tuple<const char*, std::string, std::string> requests[] = {
            {"127.0.0.1", "10.0.0.5", "200"},
            {"127.0.0.1", "10.0.0.5", "200"},
            {"127.0.0.1", "10.0.0.5", "429"},
            {"127.0.0.1", "10.0.0.5, 10.0.0.6", "200"},  // A client may send a list of its own; the proxy adds to it.
            {"127.0.0.1", "10.0.0.6", "200"},
            {"127.0.0.1", "10.0.0.6", "429"},
            {"127.0.0.2", "10.0.0.7", "200"},  // Not the proxy: its own address counts, whatever it says.
            {"127.0.0.2", "10.0.0.8", "200"},
            {"127.0.0.2", "10.0.0.9", "429"},
        };
        for (const auto& [from, forwardedFor, expected] : requests)
            EXPECT_EQ(status(from, forwardedFor), expected) << from << " for " << forwardedFor;
    }
    // The sink refers to log and logged, which are locals, so the earlier sink is put back before
    // they go. The server's scope has already ended, and log is read below without the lock.
    Server::OperatorLog::SetSink(previous);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Refused ACCOUNTDETAILS NO_SESSION from 10.0.0.6, ")));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Refused ACCOUNTDETAILS NO_SESSION from 127.0.0.2, ")));
    EXPECT_THAT(log, Not(testing::Contains(testing::HasSubstr("from 10.0.0.7"))));
    // Three addresses sent three requests each and lost their third, which makes 3.
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("answered 3 requests 429")));
}

// All of them at one address, as behind one router; the limits per address are raised to let them.
TEST_F(ServedTest, KeepsManyPlayersApartAtOnce) {
    // Replaces the fixture's backend before the server takes a reference to it. With the setting
    // at 0, all 64 new accounts can be created from one address.
    backend.emplace(Server::Configuration::Load(folder.Path()), folder / "backend.db", clock, Engine::Random(1),
                    Server::BackendOptions{.NewAccountsPerAddress = 0});
    const Server::HttpServer server(*backend, {.MaxConnectionsPerAddress = 256, .RequestBurst = 1'000'000});
    const int races = Rounds(2, 20);
    // Declared after the server, so it is destroyed first: the jthreads join there, and the server
    // outlives every request they make.
    std::vector<std::jthread> players;
    for (int number = 1; number <= 64; ++number) {
        players.emplace_back([&, number] {
            RawClient player(Over(Sdk::HttpBackendHost(server.Url())), "Player" + std::to_string(number));
            player.Clock = &clock;
            // Each player earns its own number per race, so the total tells whose races were
            // counted. With 2 races player 5 must end at 10; a race credited to someone else would
            // spoil two sums.
            for (int race = 0; race < races; ++race) player.Race("FREE", {{"STUNTPOINTS", number}});
            EXPECT_EQ(player.Account()["stuntPoints"], number * races);
        });
    }
}

// Each round starts the program on the same database, compares what it kept with what the last
// round was told, races on from there and stops it in mid-race. The count acknowledged carries
// over from round to round: if it is 7, the next round must find 7, or 8 when the race in flight
// was settled but its answer was lost.
TEST(ServerProgram, LosesNothingAcknowledgedWhenKilledAndStopsCleanlyOnRequest) {
    const TempFolder folder;
    const std::string track = "TRACK_FREEWAYFEVER";
    int acknowledged = 0;
    for (int round = 0; round < Rounds(5, 101); ++round) {
        // Races here end at once, and only their stunt points count.
        ServerProcess server(folder / "backend.db", {"--race-time-tolerance-ms", "1000000000"});
        const RawClient player(Over(Sdk::HttpBackendHost(server.Url)), "Ann");

        // The race in flight at the kill may or may not have been settled, but never in part.
        const int settled = player.Account()["stuntPoints"];
        EXPECT_THAT(settled, testing::AnyOf(acknowledged, acknowledged + 1));
        // The leaderboard must agree with the account, so both parts of a race have to be stored
        // together or not at all.
        EXPECT_EQ(player.Do("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA")["playerRankingInfo"]["placementTotals"]["0"],
                  settled);

        std::atomic<int> races = settled;
        std::thread racer([&] {
            try {
                // The increment runs only after Race has returned, so races counts answered races
                // and not the one that the kill interrupts.
                for (;; ++races) player.Race(track, {{"STUNTPOINTS", 1}, {"TIMEMS", 200000}}, "CAR_RAZORBACK");
            } catch (const std::runtime_error&) {
                // Keeps the count and puts INT32_MAX in its place, so that the loop waiting for
                // three more races ends even if the racer fails early. The main thread reads
                // acknowledged only after join.
                acknowledged = races.exchange(INT32_MAX);
            }
        });
        while (races < settled + 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Shifts the moment of the kill from round to round, always below 5003 microseconds: round
        // 1 waits 700, round 8 waits 5600 % 5003 = 597. The kills thus fall at different points of
        // a race.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round % 5003));
        const bool gently = round == 3;
        const int status = server.Stop(gently ? SIGTERM : SIGKILL);
        racer.join();
        // This is a wait status: 0 for a process that exited with 0, and the signal's own number
        // for one that a signal killed without a core dump.
        EXPECT_EQ(status, gently ? 0 : SIGKILL);
    }
    // Five rounds with at least three answered races each give 15. A racer that failed early would
    // release the waiting loop too, and this is what notices it.
    EXPECT_GE(acknowledged, 15);
}

/// A plain connection whose bytes the test sends when it likes.
class HeldConnection {
public:
    // Connects to the loopback address at the port after the URL's last colon. A failed connection
    // doesn't throw; it leaves connected false, and Send then reports false.
    explicit HeldConnection(const std::string& url) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    HeldConnection(const HeldConnection&) = delete;
    HeldConnection& operator=(const HeldConnection&) = delete;
    ~HeldConnection() { close(descriptor); }

    // True only if a single call took all the bytes. MSG_NOSIGNAL turns a write to a connection
    // closed by the server into an error, where SIGPIPE would end the whole test program.
    bool Send(const std::string& bytes) const {
        return connected &&
               send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    /// Everything until the server closes, or nothing when it does not answer within a few seconds.
    std::string Receive() const {
        // The five seconds apply to each recv and not to the whole answer. A timeout gives -1 and
        // a closed connection 0; either ends the loop, and the bytes received before are returned.
        timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        std::string received;
        char chunk[4096];
        for (ssize_t size; (size = recv(descriptor, chunk, sizeof(chunk), 0)) > 0;) received.append(chunk, size);
        return received;
    }

    bool connected = false;

private:
    int descriptor;
};

TEST(ServerProgram, AnswersTheRequestsUnderWayOnSigtermAndTakesNoMore) {
    const TempFolder folder;
    ServerProcess server(folder / "backend.db", {"--drain-time", "2"});
    const std::string body = R"({"request":"ACCOUNTDETAILS"})";
    const std::string header =
        fmt::format("POST /api HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n",
                    body.size());
    // One connection has a request begun and the other has sent nothing. The first must be
    // answered in spite of the signal, and the second must not keep the program from exiting.
    const HeldConnection finishing(server.Url);
    const HeldConnection idle(server.Url);
    ASSERT_TRUE(finishing.Send(header + body.substr(0, 10)));
    // Gives the server time to read the header and the first 10 bytes, so that the request counts
    // as under way when the signal comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto start = std::chrono::steady_clock::now();
    server.Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The pause before this lets the signal take effect. A new client must then fail to get an
    // answer, while the half-sent request is still open.
    EXPECT_THROW(LoopbackClient(server.Url, "127.0.0.2").Post(body, "application/json", std::chrono::seconds(5)),
                 std::runtime_error);
    ASSERT_TRUE(finishing.Send(body.substr(10)));
    // Returns once the server closes the connection, so the answer is complete and the connection
    // is not kept for another request.
    const std::string answer = finishing.Receive();
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr("NO_SESSION"));
    EXPECT_EQ(server.Wait(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST(ServerProgram, StopsWithinTheDrainTimeWhenARequestNeverEnds) {
    const TempFolder folder;
    // The request time is far above the drain time, so a stop within the 20 s allowed below can't
    // come from the request running out of its 60 s.
    ServerProcess server(folder / "backend.db", {"--drain-time", "1", "--request-time", "60"});
    const HeldConnection stuck(server.Url);
    // Announces 100 bytes of body and sends one, so the server keeps waiting for the other 99.
    ASSERT_TRUE(
        stuck.Send("POST /api HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\n"
                   "Content-Length: 100\r\n\r\n{"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(ServerProgram, KeepsItsDatabaseAndKeyFromOtherUsers) {
    const TempFolder folder;
    // With this mask a file created with common defaults gets 0644, so the 0600 expected below has
    // to come from the server. The program inherits the mask, which belongs to the whole process
    // and is therefore restored at the end.
    const mode_t previous = umask(022);
    for (int start = 0; start < 2; ++start) {
        ServerProcess server(folder / "backend.db");
        // Signing in writes to the database, so the -wal and -shm files exist by the time they are
        // examined. They are examined while the server runs, because SQLite removes them on a
        // clean close.
        LoopbackClient(server.Url, "127.0.0.1").SignIn("a-device-of-some-length");
        for (const char* name : {"backend.db", "backend.db-wal", "backend.db-shm", "store.key"}) {
            struct stat status {};
            ASSERT_EQ(stat((folder / name).c_str(), &status), 0) << name;
            // Masks out the file type, leaving the nine permission bits.
            EXPECT_EQ(status.st_mode & 0777, 0600) << name;
        }
        // Files left readable by an older build are closed up at the next start.
        for (const char* name : {"backend.db", "store.key"}) chmod((folder / name).c_str(), 0644);
        // A kill leaves no chance to tidy up, so the second start has to deal with the files as
        // they lie, including the two just made readable.
        server.Stop(SIGKILL);
    }
    umask(previous);
}

TEST(ServerProgram, MakesNoFilesWhenThePortIsTakenOrTheCertificateIsBadAndSaysWhy) {
    const TempFolder folder;
    const Server::HttpServer taken({});
    // The server program is expected next to the running test program, whatever the working
    // directory is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexel-server";
    const std::string database = folder / "data/backend.db";
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directories(folder / "another");
    MakeCertificate(folder.Path());
    MakeCertificate(folder / "another");
    std::ofstream(folder / "other.pem") << "not a key";
    // Port 0 lets the system choose a free one, so the rows that use it can fail only over their
    // certificate or key.
    const std::string free = "127.0.0.1:0";
    // Extra arguments with the reason that must be printed. The last row pairs two files that are
    // each valid but come from different MakeCertificate calls.
    const std::pair<std::vector<std::string>, std::string> failing[] = {
        {{"--listen", taken.Url().substr(taken.Url().rfind('/') + 1)}, "Address already in use"},
        {{"--listen", free, "--cert", folder / "missing.pem", "--key", folder / "key.pem"},
         "Cannot read the certificate " + (folder / "missing.pem").string() + ": No such file or directory"},
        {{"--listen", free, "--cert", folder / "cert.pem", "--key", folder / "other.pem"}, "holds no PEM private key"},
        {{"--listen", free, "--cert", folder / "key.pem", "--key", folder / "key.pem"}, "holds no PEM certificate"},
        {{"--listen", free, "--cert", folder / "cert.pem", "--key", folder / "another/key.pem"},
         "does not belong to the certificate"},
    };
    for (const auto& [extra, reason] : failing) {
        std::vector<std::string> words = {program, "--db", database};
        words.insert(words.end(), extra.begin(), extra.end());
        EXPECT_EQ(RunProgram(words, folder / "errors.txt"), 1) << extra.back();
        EXPECT_THAT(Engine::ReadFile(folder / "errors.txt"), HasSubstr(reason));
        // The data folder exists and is empty beforehand, so a database or key created before the
        // port and certificate were checked would show here.
        EXPECT_TRUE(std::filesystem::is_empty(folder / "data")) << extra.back();
    }
    EXPECT_EQ(RunProgram({program, "--db", folder / "mistyped/backend.db"}, folder / "errors.txt"), 1);
    EXPECT_THAT(Engine::ReadFile(folder / "errors.txt"),
                HasSubstr("The folder " + (folder / "mistyped").string() + " of the database does not exist."));
    EXPECT_FALSE(std::filesystem::exists(folder / "mistyped"));
}

// What an operator reads: when and where it started, each refusal with whom it refused, and that a hang-up, as
// from a closed terminal, drains and stops it as a stop does.
TEST(ServerProgram, LogsItsStartEachRefusalAndItsStopOnAHangUp) {
    const TempFolder folder;
    ServerProcess server(folder / "backend.db", {}, folder / "log.txt");
    const LoopbackClient client(server.Url, "127.0.0.2");
    const std::string session = client.SignIn("a-device-of-some-length");
    EXPECT_EQ(client.Ask("BUYVIRTUALGOOD", session,
                         {{"shortCode", "NOPE"}, {"currencyShortCode", "CASH"}, {"quantity", 1}})["error"]["code"],
              "UNKNOWN_GOOD");
    EXPECT_EQ(server.Stop(SIGHUP), 0);

    // Read only after Stop has returned, when the program has exited and its last lines are
    // written.
    const std::string log = Engine::ReadFile(folder / "log.txt");
    const auto stamped = testing::ContainsRegex(R"(20[0-9-]+T[0-9:.]+Z info Listening on )");
    EXPECT_THAT(log, stamped);
    EXPECT_THAT(log, HasSubstr(server.Url + ", database " + (folder / "backend.db").string() + ", over plain HTTP"));
    EXPECT_THAT(log, testing::ContainsRegex(
                         R"(Z warning Refused BUYVIRTUALGOOD UNKNOWN_GOOD from 127\.0\.0\.2, player [0-9]+: )"));
    EXPECT_THAT(log, HasSubstr("info Stopping on HUP"));
    EXPECT_THAT(log, HasSubstr("info Stopped"));
    EXPECT_THAT(log, Not(HasSubstr("Plain HTTP on an address other than loopback")));
}

}  // namespace
}  // namespace Testing
