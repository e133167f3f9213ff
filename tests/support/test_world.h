#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "engine/base/clock.h"
#include "server/backend.h"
#include "support/temp_folder.h"

namespace Testing {

using Engine::Json;

/// A small configuration with round numbers, by file name, which tuning the game does not change.
std::map<std::string, Json> TestConfigurationFiles();
void WriteConfiguration(const std::filesystem::path& folder,
                        const std::map<std::string, Json>& files = TestConfigurationFiles());

/// A ghost record of that many empty packets.
std::vector<uint8_t> GhostBytes(uint8_t packets);
/// A playable ghost record of a race of that time, which finishes 1000 m from the start on a road of that lap.
std::vector<uint8_t> GhostRecord(int timeMs, float lapLength = 500);

/// Talks to a backend in plain JSON, as one player.
class RawClient {
public:
    using Exchange = std::function<std::string(const std::string&)>;

    static constexpr int kRaceMs = 30000;
    static constexpr int kCountdownMs = 5000;  ///< Before the race clock runs.

    /// Signs in, with a device named after the player.
    RawClient(Exchange exchange, const std::string& name);

    Json Ask(const std::string& request, const Json& data = Json::object()) const;

    /// The error code, or "" for a request that succeeded.
    std::string Try(const std::string& request, const Json& data = Json::object()) const;

    /// The script data of a request that must succeed.
    Json Do(const std::string& request, const Json& data = Json::object()) const;

    static Json StartData(const std::string& track, const std::string& car = "CAR_A");

    /// A win in half a minute, with `changes` laid over it.
    static Json ResultData(const std::string& track, const Json& changes = Json::object());
    /// Lets the race's time and countdown pass on the clock, when there is one.
    Json Race(const std::string& track, const Json& changes = Json::object(), const std::string& car = "CAR_A") const;

    Json Account() const { return Do("ACCOUNTDETAILS"); }

    /// The balance of a currency, or the number owned of a good.
    int64_t Has(const std::string& code) const;

    std::string Session;
    Engine::VirtualClock* Clock = nullptr;

private:
    Exchange exchange;
};

/// A backend on the test configuration and a virtual clock, with one player.
class BackendTest : public testing::Test {
protected:
    /// Starts the backend anew on the same database.
    void Restart();
    RawClient SignIn(const std::string& name);

    TempFolder folder;
    Engine::VirtualClock clock;  ///< Starts on a full hour.
    std::optional<Server::Backend> backend;
    RawClient ann = StartWithFirstPlayer();

private:
    RawClient StartWithFirstPlayer();
};

}  // namespace Testing
