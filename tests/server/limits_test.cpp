#include <SQLiteCpp/SQLiteCpp.h>

#include "support/test_world.h"

namespace Testing {
namespace {

class LimitsTest : public BackendTest {
protected:
    void Restart(const Server::BackendOptions& options) {
        backend.emplace(Server::Configuration::Load(folder.Path()), folder / "backend.db", clock, Engine::Random(1),
                        options);
    }
    /// The answer's error code, or "".
    std::string SignUp(const std::string& device, const std::string& address) {
        const Json request = {{"request", "AUTHENTICATE"}, {"data", {{"deviceId", device}}}};
        return Engine::ParseJson(backend->Answer(Engine::ToText(request), address))
            .value("/error/code"_json_pointer, "");
    }
    int64_t LogBytes(const std::string& where = "1") {
        SQLite::Database db((folder / "backend.db").string());
        return db.execAndGet("SELECT coalesce(sum(length(CAST(log AS BLOB))), 0) FROM error_logs WHERE " + where)
            .getInt64();
    }
};

TEST_F(LimitsTest, NewAccountsAreLimitedPerAddressAndNeverForTheGameItself) {
    Restart({.NewAccountsPerAddress = 3, .NewAccountWindowSeconds = 3600});
    const auto device = [](int number) { return "a-device-numbered-" + std::to_string(number); };
    for (int number = 0; number < 3; ++number) EXPECT_EQ(SignUp(device(number), "127.0.0.2"), "");
    EXPECT_EQ(SignUp(device(3), "127.0.0.2"), "TOO_MANY_ACCOUNTS");
    EXPECT_EQ(SignUp(device(3), "::ffff:127.0.0.2"), "TOO_MANY_ACCOUNTS") << "the same address";
    EXPECT_EQ(SignUp(device(0), "127.0.0.2"), "") << "a known device still signs in";
    EXPECT_EQ(SignUp(device(4), "127.0.0.3"), "") << "another address notices nothing";
    for (int number = 10; number < 20; ++number) EXPECT_EQ(SignUp(device(number), ""), "");

    for (int number = 20; number < 23; ++number) EXPECT_EQ(SignUp(device(number), "2001:db8:1:2::1"), "");
    EXPECT_EQ(SignUp(device(23), "2001:db8:1:2:ffff::9"), "TOO_MANY_ACCOUNTS") << "the same /64";
    EXPECT_EQ(SignUp(device(23), "2001:db8:1:3::1"), "");

    clock.Advance(3600);
    EXPECT_EQ(SignUp(device(5), "127.0.0.2"), "") << "the window has passed";
}

TEST_F(LimitsTest, ErrorLogsKeepWithinTheirBytesAndTheLatestIsKept) {
    Restart({.ErrorLogBytes = 1000, .ErrorLogBytesPerPlayer = 2500, .ErrorLogBytesInAll = 6000});
    const std::string wide = "\u00e9\u20ac";  // Two and three bytes.
    std::string log;
    while (log.size() < 2000) log += wide;
    ann.Do("ERRORLOG", {{"Log", log}});
    EXPECT_EQ(LogBytes(), 1000) << "cut at a whole character";

    for (const char letter : {'p', 'q', 'r', 's'}) ann.Do("ERRORLOG", {{"Log", std::string(900, letter)}});
    EXPECT_EQ(LogBytes(), 1800) << "the oldest went first";

    const RawClient bob = SignIn("Bob");
    const RawClient cy = SignIn("Cy");
    for (int i = 0; i < 3; ++i) {
        bob.Do("ERRORLOG", {{"Log", std::string(1000, 'b')}});
        cy.Do("ERRORLOG", {{"Log", std::string(1000, 'c')}});
    }
    EXPECT_EQ(LogBytes(), 5800);
    SignIn("Di").Do("ERRORLOG", {{"Log", std::string(1000, 'd')}});
    EXPECT_EQ(LogBytes(), 5900) << "over the cap in all, the oldest of anyone's went";
    EXPECT_EQ(LogBytes("log GLOB 'r*'"), 0);
    EXPECT_EQ(LogBytes("log GLOB 's*'"), 900);

    cy.Do("DELETEPLAYER");
    SQLite::Database db((folder / "backend.db").string());
    EXPECT_EQ(db.execAndGet("SELECT total FROM error_log_bytes").getInt64(), 3900) << "the count follows deletions";
}

TEST_F(LimitsTest, AnIdleSessionEndsAndSigningInAgainRestoresIt) {
    Restart({.SessionIdleSeconds = 1000});
    const RawClient bob = SignIn("Bob");
    clock.Advance(900);
    EXPECT_EQ(ann.Try("ACCOUNTDETAILS"), "");
    clock.Advance(900);
    EXPECT_EQ(ann.Try("ACCOUNTDETAILS"), "") << "kept alive by use";
    EXPECT_EQ(bob.Try("ACCOUNTDETAILS"), "NO_SESSION");
    EXPECT_EQ(bob.Try("STARTBATTLE", RawClient::StartData("FREE")), "NO_SESSION");
    EXPECT_EQ(SignIn("Bob").Has("CASH"), 100);
}

TEST_F(LimitsTest, ADeviceIdIsCountedInCharacters) {
    EXPECT_EQ(SignUp(std::string(16, 'x'), ""), "");
    EXPECT_EQ(SignUp(std::string(15, 'x'), ""), "BAD_REQUEST");
    std::string wide;
    for (int i = 0; i < 128; ++i) wide += "\u20ac";
    EXPECT_EQ(SignUp(wide, ""), "") << "128 characters in 384 bytes";
    EXPECT_EQ(SignUp(wide + "x", ""), "BAD_REQUEST");
}

TEST_F(LimitsTest, AnOlderDatabaseIsBroughtUpToDate) {
    ann.Do("ERRORLOG", {{"Log", "first"}});
    backend.reset();
    {
        SQLite::Database db((folder / "backend.db").string(), SQLite::OPEN_READWRITE);
        db.exec(
            "DROP TRIGGER count_new_log; DROP TRIGGER count_deleted_log; DROP TABLE error_log_bytes;"
            "ALTER TABLE sessions DROP COLUMN last_used_ms; DROP INDEX players_by_name_skeleton;"
            "ALTER TABLE players DROP COLUMN name_skeleton; PRAGMA user_version = 1");
    }
    Restart({.ErrorLogBytesInAll = 10});
    EXPECT_EQ(ann.Try("ACCOUNTDETAILS"), "") << "an old session lives on";
    ann.Do("ERRORLOG", {{"Log", "second"}});
    EXPECT_EQ(LogBytes(), 6) << "the old log counted toward the cap";
    RawClient other = SignIn("Other");
    other.Session =
        other.Ask("AUTHENTICATE", {{"deviceId", "the-secret-device-of-Other"}, {"displayName", "Ann"}})["session"];
    EXPECT_NE(other.Ask("ACCOUNTDETAILS")["displayName"], "Ann") << "the names kept before are told apart";
}

}  // namespace
}  // namespace Testing
