#include <fmt/format.h>
#include <strings.h>

#include <thread>

#include "server/http_server.h"
#include "server/net/peer.h"
#include "server/net/rate_limiter.h"
#include "support/loopback_client.h"
#include "support/server_process.h"
#include "support/test_world.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using HostileClientTest = BackendTest;

/// Waits, within a generous bound, for the condition.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds bound = 10s) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

int CountConnectionHeaders(const std::string& head) {
    int count = 0;
    std::istringstream lines(head);
    for (std::string line; std::getline(lines, line);) count += strncasecmp(line.c_str(), "connection:", 11) == 0;
    return count;
}

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time) repeated += text;
    return repeated;
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

std::string RawPost(const std::string& extraHeaders, const std::string& body) {
    return "POST /api HTTP/1.1\r\nHost: test\r\n" + extraHeaders + "\r\n" + body;
}

TEST_F(HostileClientTest, ServesANewPlayerWhileSilentAndTricklingConnectionsWait) {
    MakeCertificate(folder.Path());
    for (const bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "HTTPS" : "HTTP");
        Server::HttpServer::Options options{.RequestTime = 4s};
        if (secure) options = {.Certificate = folder / "cert.pem", .PrivateKey = folder / "key.pem", .RequestTime = 4s};
        const Server::HttpServer server(*backend, options);
        const Siege siege(server.Url(), 300, 60, 30);
        ASSERT_TRUE(Eventually([&] { return server.OpenConnections() >= 300; }));

        const LoopbackClient newcomer(server.Url(), "127.0.0.2");
        EXPECT_FALSE(newcomer.SignIn(secure ? "a-newcomer-over-https" : "a-newcomer-over-http", 10s).empty());

        // The deadline closes the waiting connections, which the siege then opens again.
        const int opened = siege.Opened();
        EXPECT_TRUE(Eventually([&] { return siege.Opened() >= opened + 300; }));
    }
}

TEST_F(HostileClientTest, TurnsAwayWhatIsNotARequestForTheBackend) {
    const Server::HttpServer server(*backend, {});
    const LoopbackClient client(server.Url(), "127.0.0.2");
    const std::string tooLarge(Server::Backend::kMaxRequestBytes + 1, ' ');
    const std::string justRight = R"({"request":"ACCOUNTDETAILS"})";
    const auto chunk = [](const std::string& data) { return fmt::format("{:x}\r\n{}\r\n", data.size(), data); };
    const std::string json = "Content-Type: application/json\r\n";
    const std::string smuggled = chunk(RawPost(json + "Content-Length: 28\r\n", justRight)) + "0\r\n\r\n";
    const struct {
        std::string Request;
        int Status;
        const char* Body;
    } cases[] = {
        {RawPost(json + "Content-Length: 28\r\n", justRight), 200, "NO_SESSION"},
        {RawPost("Content-Type: application/json; charset=utf-8\r\nContent-Length: 28\r\n", justRight), 200,
         "NO_SESSION"},
        {RawPost("Content-Type: Application/JSON\r\nContent-Length: 28\r\n", justRight), 200, "NO_SESSION"},
        {RawPost("Content-Type: application/jsonx\r\nContent-Length: 28\r\n", justRight), 415, "content type"},
        {RawPost("Content-Type: text/plain\r\nContent-Length: 28\r\n", justRight), 415, "content type"},
        {RawPost("Content-Length: 28\r\n", justRight), 415, "content type"},
        {RawPost(json + fmt::format("Content-Length: {}\r\n", tooLarge.size()), tooLarge), 413, "too large"},
        {RawPost(json + "Content-Length: 99999999999\r\n", ""), 413, "too large"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n",
                 chunk(tooLarge.substr(1000)) + chunk(tooLarge.substr(0, 1000)) + "0\r\n\r\n"),
         413, "too large"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n",
                 chunk(justRight.substr(0, 9)) + chunk(justRight.substr(9)) + "0\r\n\r\n"),
         200, "NO_SESSION"},
        // What must be whole before it can be read is held in memory, so it is capped like the body.
        {RawPost(json + "Transfer-Encoding: chunked\r\n", "1;" + std::string(512 << 10, 'x') + "\r\n{\r\n0\r\n\r\n"),
         413, "too large"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", "0\r\n" + Repeat("X-Trailer: y\r\n", 40000) + "\r\n"), 413,
         "too large"},
        {"GET /api HTTP/1.1\r\nHost: test\r\n\r\n", 404, "posted to /api"},
        {"POST /backend.db HTTP/1.1\r\nHost: test\r\n" + json + "Content-Length: 2\r\n\r\n{}", 404, "posted to /api"},
        {"GET /default/GetVexelLiveEndpoint?version=1.0.0 HTTP/1.1\r\nHost: test\r\n\r\n", 200, "LIVE"},
        {"THIS IS NOT HTTP\r\n\r\n", 400, "not well-formed"},
        {RawPost(json + "Content-Length: 28\r\nContent-Length: 29\r\n", justRight), 400, "not well-formed"},
        // Unless chunked comes once and last, a front end could frame the body otherwise and smuggle a request in it.
        {RawPost(json + "Transfer-Encoding: chunked, identity\r\n", smuggled), 400, "chunked once"},
        {RawPost(json + "Transfer-Encoding: chunked, chunked\r\n", smuggled), 400, "chunked once"},
        {RawPost(json + "Transfer-Encoding: chunked;x=1\r\n", smuggled), 400, "chunked once"},
        {RawPost(json + "Transfer-Encoding: identity\r\nContent-Length: 28\r\n", justRight), 400, "chunked once"},
        {RawPost(json + "Transfer-Encoding: gzip, chunked\r\n", chunk(justRight) + "0\r\n\r\n"), 501, "but chunked"},
        {RawPost(json + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n", chunk(justRight) + "0\r\n\r\n"),
         501, "but chunked"},
        {"POST /api HTTP/1.0\r\n" + json + "Transfer-Encoding: chunked\r\n\r\n" + chunk(justRight) + "0\r\n\r\n", 400,
         "HTTP/1.0"},
        // A front end that ends a line at a bare LF, or at a control character, would see another request in the body.
        {RawPost(json + "Transfer-Encoding: chunked\r\n", "1c;x=\"\n\"\r\n" + justRight + "\r\n" + smuggled), 400,
         "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n",
                 "1c;x=\"\n" + smuggled + "\"\r\n" + justRight + "\r\n0\r\n\r\n"),
         400, "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n",
                 std::string("1c;x=\"\0\"\r\n", 10) + justRight + "\r\n0\r\n\r\n"),
         400, "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", "1c;x=\"\x7f\"\r\n" + justRight + "\r\n0\r\n\r\n"), 400,
         "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", "1c;x=\"\x01\"\r\n" + justRight + "\r\n0\r\n\r\n"), 400,
         "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", chunk(justRight) + "0;x=\"\n\"\r\n\r\n"), 400, "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", chunk(justRight) + "0\r\nX-Trailer: a\nb\r\n\r\n"), 400,
         "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", chunk(justRight) + "0\r\nX-Trailer: a\x7f\r\n\r\n"), 400,
         "chunk line"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", chunk(justRight) + "0\r\nX-Trailer: a\tb\r\n\r\n"), 200,
         "NO_SESSION"},
        {RawPost(json + "Transfer-Encoding: chunked\r\n", "1c;x=\"a\tb\"\r\n" + justRight + "\r\n0\r\n\r\n"), 200,
         "NO_SESSION"},
        // Where a request goes, and how its body reads, must not be left for each reader to pick.
        {"POST /api HTTP/1.1\r\n" + json + "Content-Length: 28\r\n\r\n" + justRight, 400, "one Host"},
        {RawPost("Host: other\r\n" + json + "Content-Length: 28\r\n", justRight), 400, "one Host"},
        {"POST /api HTTP/1.0\r\n" + json + "Content-Length: 28\r\n\r\n" + justRight, 200, "NO_SESSION"},
        {RawPost(json + json + "Content-Length: 28\r\n", justRight), 400, "one Content-Type"},
        {RawPost(json + "Content-Type: text/plain\r\nContent-Length: 28\r\n", justRight), 400, "one Content-Type"},
    };
    for (const auto& [request, status, body] : cases) {
        SCOPED_TRACE(testing::PrintToString(request.substr(0, 120)));
        const std::string answer = client.SendRaw(request, 10s);
        const size_t headEnd = answer.find("\r\n\r\n");
        ASSERT_NE(headEnd, std::string::npos) << answer;
        const std::string head = answer.substr(0, headEnd);
        EXPECT_THAT(head, testing::ContainsRegex(fmt::format("^HTTP/1\\.[01] {}", status)));
        EXPECT_THAT(head, HasSubstr("Content-Type: application/json"));
        EXPECT_THAT(answer.substr(headEnd), HasSubstr(body));
        EXPECT_EQ(Occurrences(answer, "Content-Type: application/json"), 1) << "one request, one answer";
        if (status != 200) {
            EXPECT_EQ(CountConnectionHeaders(head), 1) << head;
        }
    }
    EXPECT_THAT(client.Post(justRight, "application/json").Body, HasSubstr("NO_SESSION"));
}

TEST_F(HostileClientTest, CapsConnectionsPerAddressAndInAll) {
    const Server::HttpServer server(*backend, {.MaxConnections = 10, .MaxConnectionsPerAddress = 4});
    const auto served = [&](const char* from) {
        try {
            return LoopbackClient(server.Url(), from)
                       .Post(R"({"request":"ACCOUNTDETAILS"})", "application/json", 5s)
                       .Status == 200;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    {
        const Siege oneAddress(server.Url(), 8, 0, 1);  // From 127.0.1.1.
        ASSERT_TRUE(Eventually([&] { return server.OpenConnections() == 4; }));
        EXPECT_FALSE(served("127.0.1.1"));
        EXPECT_TRUE(served("127.0.0.2"));
    }
    ASSERT_TRUE(Eventually([&] { return server.OpenConnections() == 0; }));
    // A crowd of addresses, each within its own cap, fills the server and keeps it full; a newcomer still gets in,
    // in place of the connection that has waited longest without a request.
    const Siege crowd(server.Url(), 20, 0, 20);
    ASSERT_TRUE(Eventually([&] { return server.OpenConnections() == 10; }));
    for (const char* newcomer : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) EXPECT_TRUE(served(newcomer)) << newcomer;
    EXPECT_LE(server.OpenConnections(), 10);
}

TEST_F(HostileClientTest, SlowsDownOneAddressWithoutTouchingAnother) {
    MakeCertificate(folder.Path());
    for (const bool secure : {false, true}) {
        SCOPED_TRACE(secure ? "HTTPS" : "HTTP");
        Server::HttpServer::Options options{.RequestsPerSecond = 0.01, .RequestBurst = 5};
        if (secure) {
            options.Certificate = folder / "cert.pem";
            options.PrivateKey = folder / "key.pem";
        }
        const Server::HttpServer server(*backend, options);
        const LoopbackClient flooder(server.Url(), "127.0.0.2");
        const LoopbackClient player(server.Url(), "127.0.0.3");
        for (int request = 0; request < 5; ++request) EXPECT_EQ(flooder.Post("{}").Status, 200);
        if (secure) {
            // Refused before the handshake, which is the costly part.
            EXPECT_THROW(flooder.Post("{}"), std::runtime_error);
        } else {
            const HttpReply refused = flooder.Post("{}");
            EXPECT_EQ(refused.Status, 429);
            EXPECT_EQ(Engine::ParseJson(refused.Body)["error"]["code"], "RATE_LIMITED");
        }
        EXPECT_FALSE(player.SignIn(secure ? "a-player-next-door-over-https" : "a-player-next-door").empty());
    }
}

TEST_F(HostileClientTest, FiftyPlayersRacingAtOnceNeverMeetTheLimits) {
    const Server::HttpServer server(*backend, {});
    std::mutex mutex;
    std::vector<std::string> failures;
    {
        std::vector<std::jthread> players;
        for (int number = 0; number < 50; ++number) {
            players.emplace_back([&, number] {
                const LoopbackClient game(server.Url(), "127.0.0." + std::to_string(10 + number));
                try {
                    for (int round = 0; round < 4; ++round) {
                        const std::string session = game.SignIn("a-racing-player-number-" + std::to_string(number));
                        game.Ask("STARTBATTLE", session,
                                 {{"ShortCode", "FREE"}, {"VehicleShortCode", "CAR_RAZORBACK"}});
                        game.Ask("ACCOUNTDETAILS", session);
                        game.Ask("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA", session);
                    }
                } catch (const std::exception& error) {
                    const std::lock_guard lock(mutex);
                    failures.emplace_back(error.what());
                }
            });
        }
    }
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST(RateLimiter, RefillsAtItsRateAndForgetsTheQuietestWhenFull) {
    Server::Net::RateLimiter limiter({.PerSecond = 2, .Burst = 3, .MaxAddresses = 100});
    const auto start = std::chrono::steady_clock::now();
    for (int request = 0; request < 3; ++request) EXPECT_TRUE(limiter.Take("a", start));
    EXPECT_FALSE(limiter.Take("a", start));
    EXPECT_TRUE(limiter.Take("a", start + 500ms));
    EXPECT_FALSE(limiter.Take("a", start + 500ms));
    EXPECT_FALSE(limiter.Take("a", start + 400ms));  // A clock that seems to step back gives nothing.
    for (int address = 0; address < 1000; ++address) limiter.Take(std::to_string(address), start + 1s);
    EXPECT_LE(limiter.Remembered(), 100u);
    // A remembered address keeps what it has spent.
    EXPECT_TRUE(limiter.Take("999", start + 1s));
    EXPECT_TRUE(limiter.Take("999", start + 1s));
    EXPECT_FALSE(limiter.Take("999", start + 1s));
}

TEST(Peer, CountsAnIpv6ClientByItsSubnetAndAMappedIpv4OneByItsAddress) {
    using Server::Net::Peer;
    EXPECT_EQ(Peer::Of("2001:db8:1:2:3:4:5:6").LimitKey, Peer::Of("2001:db8:1:2:ffff::1").LimitKey);
    EXPECT_NE(Peer::Of("2001:db8:1:2::1").LimitKey, Peer::Of("2001:db8:1:3::1").LimitKey);
    EXPECT_EQ(Peer::Of("2001:db8:1:2:3:4:5:6").Address, "2001:db8:1:2:3:4:5:6");
    EXPECT_EQ(Peer::Of("::ffff:127.0.0.2").Address, "127.0.0.2");
    EXPECT_EQ(Peer::Of("::ffff:127.0.0.2").LimitKey, "127.0.0.2");
}

}  // namespace
}  // namespace Testing
