/*
 * Checks how the client reaches its backend: timeouts and sending order, renewal of an ended
 * session, which addresses are accepted, and which environment is chosen. Hand-written transports
 * and hosts stand in for the server and record what reaches them. Each is handed over in a
 * unique_ptr while the test keeps a raw pointer or an outside list to inspect it, and the tests
 * drive delivery by calling Update themselves.
 */
#include <future>

#include "sdk/backend/backend_message.h"
#include "sdk/backend/http_backend_host.h"
#include "services/backend/backend.h"
#include "services/client_fixture.h"
#include "services/online_services.h"
#include "support/temp_folder.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;

/// Holds its first request until released.
struct SlowTransport : Sdk::ITransport {
    explicit SlowTransport(std::vector<std::string>& seen) : Seen(seen) {}

    std::string Exchange(const std::string& request, double /*timeoutSeconds*/) override {
        Seen.push_back(Engine::ParseJson(request)["request"]);
        // Just the first exchange blocks: Entered tells the test that it has begun, and Release
        // lets it end. Later ones must skip this block, since setting a promise or fetching its
        // future a second time throws.
        if (Seen.size() == 1) {
            Entered.set_value();
            Release.get_future().wait();
        }
        return "{}";
    }

    // Belongs to the test and not to the transport, so it can still be read after the connection
    // has destroyed the transport.
    std::vector<std::string>& Seen;
    std::promise<void> Entered;
    std::promise<void> Release;
};

TEST(BackendConnection, NeverWaitsInAFrameAndSendsOnlyWhatHasNotTimedOut) {
    Engine::VirtualClock clock;
    const Engine::ScopedClock scopedClock(clock);
    std::vector<std::string> seen;
    // The inner scope destroys the connection before the lists are checked. That is when PATIENT,
    // still queued behind SLOW, has its chance to go out.
    std::vector<std::string> timedOut;
    {
        auto* transport = new SlowTransport(seen);
        Sdk::BackendConnection connection(std::unique_ptr<Sdk::ITransport>(transport), Sdk::Pacing::Background);
        for (const auto& [name, timeoutMS] :
             {std::pair("SLOW", 1000), std::pair("HASTY", 1000), std::pair("PATIENT", 9000)}) {
            // The name is captured by value because the callback runs after this loop step has
            // ended.
            connection.Send({.Name = name, .TimeoutMS = timeoutMS}, [&, name = name](const Sdk::BackendAnswer& answer) {
                if (answer.HasErrors()) timedOut.emplace_back(name);
            });
        }
        // Waits until SLOW is inside the transport, so the timeouts below strike one request
        // already under way and one still queued. Two seconds exceed the 1000 ms of SLOW and HASTY
        // but not the 9000 ms of PATIENT.
        transport->Entered.get_future().wait();
        clock.Advance(2);
        connection.Update();
        // Released only after Update has returned, so an Update that waited for the exchange would
        // hang here.
        transport->Release.set_value();
    }
    EXPECT_THAT(timedOut, ElementsAre("SLOW", "HASTY"));
    EXPECT_THAT(seen, ElementsAre("SLOW", "PATIENT")) << "what was sent before quitting still leaves";
}

/// A backend whose sessions can be ended, as a long absence ends them.
struct SessionTransport : Sdk::ITransport {
    // An accepted sign-in opens a session numbered by the sign-ins so far: "s1", then "s2". A
    // refused one is recorded too but leaves the session as it was. Other requests must carry the
    // current session, or they are turned down without being listed as carried out.
    std::string Exchange(const std::string& text, double /*timeoutSeconds*/) override {
        const Engine::Json request = Engine::ParseJson(text);
        if (request["request"] == "AUTHENTICATE") {
            SignIns.push_back(request["data"]);
            if (RefuseSignIns) return R"({"error":{"code":"REFUSED"}})";
            Session = "s" + std::to_string(SignIns.size());
            return Engine::ToText({{"userId", "u1"}, {"session", Session}});
        }
        if (request["session"] != Session) return R"({"error":{"code":"NO_SESSION","message":"Sign in first."}})";
        CarriedOut.push_back(request["request"]);
        return "{}";
    }

    std::string Session;
    bool RefuseSignIns = false;
    std::vector<Engine::Json> SignIns;
    std::vector<std::string> CarriedOut;
};

// Runs the same two requests against an ended session in three situations. They are carried out
// after a renewed sign-in, or both answer NO_SESSION when the connection was reset or the sign-in
// is refused.
TEST(BackendConnection, SignsInAgainWhenTheSessionHasEndedAndSendsWhatWasTurnedDownOnce) {
    enum class After { SessionEnds, Reset, SignInRefused };
    for (const After after : {After::SessionEnds, After::Reset, After::SignInRefused}) {
        auto* transport = new SessionTransport;
        Sdk::BackendConnection connection(std::unique_ptr<Sdk::ITransport>(transport), Sdk::Pacing::Lockstep);
        const Engine::Json signIn = {{"deviceId", "a-device-of-sixteen"}, {"displayName", "Ann"}};
        connection.Send({.Name = "AUTHENTICATE", .Data = signIn}, [](const Sdk::BackendAnswer&) {});
        connection.Update();

        // Changes the session on the server side only, so the "s1" the connection got from its
        // sign-in is now out of date.
        transport->Session = "ended";
        // A reset makes the connection forget the sign-in, so it has nothing to repeat when the
        // requests are turned down.
        if (after == After::Reset) connection.Reset();
        transport->RefuseSignIns = after == After::SignInRefused;
        std::vector<std::string> answers;
        for (const char* name : {"OPENREWARDCHEST", "ACCOUNTDETAILS"}) {
            connection.Send({.Name = name, .TimeoutMS = 3000},
                            [&](const Sdk::BackendAnswer& answer) { answers.push_back(answer.ErrorCode()); });
        }
        for (int frame = 0; frame < 10; ++frame) connection.Update();

        if (after == After::SessionEnds) {
            EXPECT_THAT(answers, ElementsAre("", ""));
            EXPECT_THAT(transport->CarriedOut, ElementsAre("OPENREWARDCHEST", "ACCOUNTDETAILS"));
            ASSERT_EQ(transport->SignIns.size(), 2U) << "one sign-in renews the session for every request";
            // The repeated sign-in carries the device ID but leaves out the display name sent the
            // first time.
            EXPECT_EQ(transport->SignIns[1], Engine::Json({{"deviceId", "a-device-of-sixteen"}}));
        } else {
            EXPECT_THAT(answers, ElementsAre("NO_SESSION", "NO_SESSION"));
            EXPECT_THAT(transport->CarriedOut, testing::IsEmpty());
            // After a reset just the original sign-in is seen. The refused case counts 2, the
            // original and a single attempt to renew, so a refusal is not tried again for the
            // second request.
            EXPECT_EQ(transport->SignIns.size(), after == After::Reset ? 1U : 2U);
        }
    }
}

// Addresses are judged in two stages: a malformed one is rejected by the constructor, while plain
// HTTP to a host that is not loopback passes the constructor and is refused on each send.
TEST(HttpBackendHost, AllowsPlainHttpOnlyOnLoopback) {
    for (const char* url : {"http://127.0.0.1:8470", "http://localhost/", "http://[::1]:1", "https://example.org"}) {
        EXPECT_NO_THROW(Sdk::HttpBackendHost{url}) << url;
    }
    for (const char* url : {"ftp://localhost", "localhost", "https://example.org/path", "https://example.org:99999",
                            "http://127.0.0.1@example.org"}) {
        EXPECT_THROW(Sdk::HttpBackendHost{url}, std::invalid_argument) << url;
    }
    // These are well formed, so the game starts and tells the player in its window; nothing is ever sent to them.
    for (const auto& [url, host] : {std::pair("http://example.org", "example.org"),
                                    std::pair("http://127.0.0.1.example.org:80", "127.0.0.1.example.org"),
                                    std::pair("http://10.0.0.1", "10.0.0.1")}) {
        Sdk::HttpBackendHost backend(url);
        const auto transport = backend.Connect({});
        // Both ways out are tried, the transport's exchange and the host's own Get, since each
        // must refuse for itself.
        for (const auto& send : std::initializer_list<std::function<void()>>{[&] { transport->Exchange("{}", 1); },
                                                                             [&] { backend.Get("/", 1); }}) {
            try {
                send();
                ADD_FAILURE() << url << " was reached over plain HTTP";
            } catch (const Sdk::TransportError& refused) {
                EXPECT_EQ(refused.Code, Sdk::ErrorCode::kInsecureAddress) << url;
                EXPECT_EQ(refused.Host, host);
            }
        }
    }
}

// Answers the environment lookup with a fixed text and notes which database the connection is then
// opened for.
struct LookupHost : Sdk::IBackendHost {
    std::string Get(const std::string& path, double /*timeoutSeconds*/) override {
        EXPECT_THAT(path, testing::StartsWith("/default/GetVexelLiveEndpoint?version=1."));
        return Answer;
    }
    std::unique_ptr<Sdk::ITransport> Connect(const Sdk::BackendEnvironment& environment) override {
        Database = environment.Database;
        return std::make_unique<Testing::ScriptedTransport>();
    }

    std::string Answer;
    std::string Database;
};

// A stored LIVE stands even when the answer says PREVIEW; with PREVIEW or nothing stored, the
// answer decides. The body may be an object or a string holding JSON. An empty name is stored as
// it came but counts as LIVE. An answer without a configuration, or one that is not JSON, logs one
// error, falls back to LIVE and leaves the stored value alone.
TEST(OnlineServices, ChoosesTheEnvironment) {
    const char* preview = R"({"body":{"configuration":"PREVIEW"}})";
    const struct {
        std::optional<std::string> Stored;
        const char* Answer;
        std::string Chosen;
        std::optional<std::string> StoredAfter;
        size_t Errors = 0;
    } cases[] = {{"LIVE", preview, "LIVE", "LIVE"},
                 {{}, preview, "PREVIEW", "PREVIEW"},
                 {"PREVIEW", R"({"body":"{\"configuration\":\"../OTHER\"}"})", "../OTHER", "../OTHER"},
                 {{}, R"({"body":{"configuration":""}})", "LIVE", ""},
                 {{}, R"({"body":{}})", "LIVE", {}, 1},
                 {"PREVIEW", "<html>", "LIVE", "PREVIEW", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        const Testing::LogCapture log;
        HostLogger logger;
        // The settings are shared by the whole process, so each case must clear what the one
        // before it stored.
        Engine::Settings::Shared() = {};
        if (c.Stored) Engine::Settings::Shared().SetString("SelectedEnvironment", *c.Stored);
        auto* host = new LookupHost;
        host->Answer = c.Answer;
        OnlineServices online(std::unique_ptr<Sdk::IBackendHost>(host), Sdk::Pacing::Lockstep);

        EXPECT_EQ(online.DetermineEndPoint(logger), c.Chosen);
        EXPECT_EQ(Engine::Settings::Shared().GetString("SelectedEnvironment"), c.StoredAfter);
        EXPECT_EQ(log.Errors.size(), c.Errors);
        online.Configure(c.Chosen);
        // PREVIEW alone leads to the staging database. Any other name, even "../OTHER", leads to
        // backend.db, so text from the answer does not end up in the file name.
        EXPECT_EQ(host->Database, c.Chosen == "PREVIEW" ? "backend-staging.db" : "backend.db");
    }
}

}  // namespace
}  // namespace Brimvale
