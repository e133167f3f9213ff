/*
 * Provides a small backend world for tests: configuration files, ghost records and a client that
 * speaks JSON. BackendTest writes the configuration, starts a backend on it and signs in a player,
 * whose RawClient passes each request as text straight to the backend's Answer. Client and fixture
 * share one virtual clock, so that a race takes no real time.
 */
#include "support/test_world.h"

#include <cmath>

#include "engine/base/files.h"
#include "race/ghost/format/packed_record.h"

namespace Testing {
namespace {

// One JSON object with a key for each file, which TestConfigurationFiles splits into its map.
// Entries refer to each other by short code, across files too: FREE gives the chest BOX, DUEL
// lists FREE and PAID, and CARD asks for the task WIN. Renaming one means renaming its uses.
constexpr const char* kFiles = R"({
"constants.json": {"gameVersion": "1.0.0", "chestUnlockingAddGemCostForEveryNSeconds": 600, "rarityNames": ["", "", "", "", "", ""],
    "levelUpCost1": [1,1,1,1,1,1,1,1,1,1], "levelUpCost2": [1,1,1,1,1,1,1,1,1,1], "levelUpCost3": [1,1,1,1,1,1,1,1,1,1],
    "levelUpCost4": [1,1,1,1,1,1,1,1,1,1], "levelUpCost5": [1,1,1,1,1,1,1,1,1,1]},
"catalogue.json": {"goods": [
    {"shortCode": "CAR_A"},
    {"shortCode": "CAR_B", "currencyCosts": {"CASH": 60}, "maxQuantity": 1},
    {"shortCode": "LOCKED", "currencyCosts": {"CASH": 10}},
    {"shortCode": "TANK", "currencyCosts": {"GEMS": 1}, "maxEnergyBonus": 1},
    {"shortCode": "SIP", "currencyCosts": {"CASH": 10}, "bundle": {"ENERGY": 5}},
    {"shortCode": "GONE", "currencyCosts": {"CASH": 1}, "disabled": true},
    {"shortCode": "PACK", "storeOnly": true, "bundle": {"GEMS": 80}}]},
"cars.json": {"paths": [{"ShortCode": "P", "Levels": ["", "", "", "", "", "", "", "", "", "", ""]}],
    "cars": [{"ShortCode": "CAR_A", "LevelUpPath": "P", "topSpeedMph": 100, "stuntPointsMultiplier": 1},
        {"ShortCode": "CAR_B", "LevelUpPath": "P", "unlockable": true, "topSpeedMph": 100, "stuntPointsMultiplier": 1}]},
"economy.json": {"starterGoods": {"CAR_A": 1, "CASH": 100, "GEMS": 10}, "maxEnergy": 10, "secondsPerEnergy": 100,
    "offerChance": 1, "offers": [{"TICKETS": 2}]},
"chests.json": {"pools": {"cars": {"CAR_A": 1, "CAR_B": 1000}}, "chests": [{"ShortCode": "BOX", "unlockSeconds": 3600,
    "loot": [{"from": "TICKETS", "amount": [7, 7]}, {"from": "cars", "amount": [2, 2], "prefer": "owned"}]}]},
"tracks.json": {"tracks": [
    {"ShortCode": "FREE", "rewardGoods": [{"CASH": 50}, {"CASH": 20}], "chests": ["BOX"], "lapLength": 500, "laps": 2, "players": 4},
    {"ShortCode": "PAID", "costGoods": {"ENERGY": 4}, "rewardGoods": [{"CASH": 100}], "lapLength": 1000, "laps": 1, "players": 4},
    {"ShortCode": "DUEL", "isGhostTrack": true, "subTracks": ["FREE", "PAID"], "players": 2},
    {"ShortCode": "JUMP", "type": 1, "thresholds": [150, 100], "rewardGoods": [{"CASH": 3}, {"CASH": 2}], "lapLength": 900,
        "ramp": {"from": 400, "lip": 420, "pitch": 20, "drop": 20}},
    {"ShortCode": "FAR", "type": 2, "thresholds": [300, 200], "rewardGoods": [{"CASH": 3}, {"CASH": 2}], "lapLength": 5000,
        "scoredSeconds": 10},
    {"ShortCode": "TOKENS", "type": 3, "thresholds": [30, 20], "rewardGoods": [{"CASH": 3}, {"CASH": 2}, {"CASH": 1}],
        "lapLength": 900, "tokens": [100, 100, 200, 200, 300, 300, 400, 400, 500, 500, 600, 600, 700, 700, 800, 800,
            850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 850,
            850, 850]},
    {"ShortCode": "HOURLY", "limits": {"rotationDuration": 600, "rotationCycle": 3600}, "lapLength": 1000, "players": 4},
    {"ShortCode": "TWICE", "limits": {"attemptsCount": 2, "attemptsCooldown": 1000}, "lapLength": 1000, "players": 4},
    {"ShortCode": "LOCKED", "unlockable": true, "rewardGoods": [{"CASH": 1}], "limits": {"bonusStart": 100,
        "bonusDuration": 200, "bonusCycle": 1000, "unlockDuringBonus": true, "bonusRewardGoods": {"GEMS": 5}},
        "lapLength": 1000, "players": 4}]},
"cards.json": {"tasks": [
    {"ShortCode": "WIN", "Condition": {"Field": "TotalWins", "Op": "Ge", "Value": 1}, "RewardGoods": {"TICKETS": 1}},
    {"ShortCode": "STREAK", "Filter": {"Field": "TrackShortCode", "Op": "Ne", "Value": "FAR"},
        "Condition": {"Field": "TrackWinsInARow", "Op": "Ge", "Value": 9}}],
    "cards": [{"ShortCode": "CARD", "Tasks": ["WIN"], "RewardGoods": {"TICKETS": 10}, "RotationDuration": 600, "RotationCycle": 3600},
        {"ShortCode": "LONG", "Tasks": ["STREAK"], "RotationDuration": 1, "RotationCycle": -1}]},
"stunts.json": {"bestDrivingPerSecond": 10, "rules": [{"ShortCode": "DRIFT", "Trigger": "DriftDuration", "Amount": 100, "Reason": "Drift"}]},
"leaderboard.json": {"placementPoints": [30, 20, 12, 8], "rivals": {"Low": 10, "Even": 30, "High": 70}}
})";

}  // namespace

std::map<std::string, Json> TestConfigurationFiles() {
    return Engine::ParseJson(kFiles).get<std::map<std::string, Json>>();
}

void WriteConfiguration(const std::filesystem::path& folder, const std::map<std::string, Json>& files) {
    for (const auto& [name, contents] : files) {
        // The write below appends, so without this a second call would leave two JSON documents in
        // one file.
        std::filesystem::remove(folder / name);
        Engine::AppendToFile(folder / name, Engine::ToText(contents));
    }
}

std::vector<uint8_t> GhostBytes(uint8_t packets) {
    // 28 bytes, then 11 for each packet, all zero but for the two set below; three packets make 61
    // bytes.
    std::vector<uint8_t> bytes(28 + size_t{11} * packets);
    bytes[0] = 11;
    bytes[12] = packets;
    return bytes;
}

std::vector<uint8_t> GhostRecord(int timeMs, float lapLength) {
    // A steady run from the grid to the finish at 1000 m, with a sample every five ticks. Each lap's part is stored as
    // its two ends.
    constexpr float kFinish = 1000;
    constexpr float kGrid = 8;
    const int ticks = timeMs * 60 / 1000;
    // One sample for every five ticks, rounded up: 30000 ms are 1800 ticks and 360 samples. At
    // least two are needed, as the line below divides by the number of samples less one.
    const int samples = std::max((ticks + 4) / 5, 2);
    // Spreads the samples evenly, with the first at 8 m and the last at exactly 1000 m.
    const auto at = [&](int sample) { return kGrid + (kFinish - kGrid) * static_cast<float>(sample) / (samples - 1); };
    const auto packet = [](float distance, uint8_t input = 6, int16_t lost = 0) {
        return Brimvale::RecordFramePacket{.Float0 = distance, .Float1 = 0.5f, .Short = lost, .Input = input};
    };
    Brimvale::PackedRecord record{
        .Header = {
            .Version = 11, .GameTicksPerSec = 60, .GameTicksPerSerializedTicks = 5, .StartingPosition = {-3, 8}}};
    // Each pass stores the samples of one lap. With 360 samples and laps of 500 m, the first pass
    // takes samples 0 to 178, up to 499.9 m, and the second takes 179 to 359, which makes six
    // packets in all.
    for (int first = 0; first < samples;) {
        const float lapStart = std::floor(at(first) / lapLength) * lapLength;
        // A sample exactly at the lap's end still belongs to this lap, so the finish at 1000 m
        // does not open a third one.
        int last = first;
        while (last + 1 < samples && at(last + 1) <= lapStart + lapLength) ++last;
        if (last == first) {
            record.Packets.push_back(packet(at(first) - lapStart));
        } else {
            // Announces how many samples are left out between the two ends that follow: 177 for
            // samples 0 to 178, and 0 for two neighbours.
            record.Packets.push_back(packet(0, 14, static_cast<int16_t>(last - first - 1)));
            // Distances count from the start of the lap, not of the race.
            record.Packets.push_back(packet(at(first) - lapStart));
            record.Packets.push_back(packet(at(last) - lapStart));
        }
        first = last + 1;
    }
    return record.ToBytes();
}

RawClient::RawClient(Exchange exchange, const std::string& name) : exchange(std::move(exchange)) {
    // Ask already uses the stored exchange here, and sends a Session that is not yet filled in. An
    // answer without a session makes at() throw, so a failed sign-in cannot go unnoticed.
    Session = Ask("AUTHENTICATE", {{"deviceId", "the-secret-device-of-" + name}, {"displayName", name}}).at("session");
}

Json RawClient::Ask(const std::string& request, const Json& data) const {
    return Engine::ParseJson(exchange(Engine::ToText({{"request", request}, {"session", Session}, {"data", data}})));
}

std::string RawClient::Try(const std::string& request, const Json& data) const {
    return Ask(request, data).value("/error/code"_json_pointer, "");
}

Json RawClient::Do(const std::string& request, const Json& data) const {
    Json answer = Ask(request, data);
    // This does not end the test: after an error the caller gets whatever scriptData the answer
    // holds, or null.
    EXPECT_FALSE(answer.contains("error")) << request << ": " << answer;
    return answer["scriptData"];
}

Json RawClient::StartData(const std::string& track, const std::string& car) {
    return {{"ShortCode", track}, {"VehicleShortCode", car}, {"COST2", {{"ENERGY", -50}}}, {"RECORDERVERSION", 11}};
}

Json RawClient::ResultData(const std::string& track, const Json& changes) {
    Json data = {{"ShortCode", track}, {"PLACEMENT", 0},    {"STUNTPOINTS", 0}, {"TIMEMS", kRaceMs},
                 {"ROAD_DISTANCE", 0}, {"AIR_DISTANCE", 0}, {"TOKEN_COUNT", 0}, {"COMPLETED_RACE", 1}};
    // Replaces whole top-level fields and adds unknown ones, so a change of PLACEMENT alone keeps
    // the other defaults.
    data.update(changes);
    return data;
}

Json RawClient::Race(const std::string& track, const Json& changes, const std::string& car) const {
    Do("STARTBATTLE", StartData(track, car));
    const Json result = ResultData(track, changes);
    // The clock moves between start and result, by the time that the result claims: 5000 ms of
    // countdown and 30000 ms of race are 35 seconds.
    if (Clock) Clock->Advance((kCountdownMs + result["TIMEMS"].get<double>()) / 1000);
    return Do("BATTLERESULT", result);
}

int64_t RawClient::Has(const std::string& code) const {
    const Json account = Ask("ACCOUNTDETAILS");
    // A code that the account does not list counts as 0.
    return account.at(Server::IsCurrency(code) ? "currencies" : "virtualGoods").value(code, int64_t{0});
}

// Runs as the initialiser of ann, so folder, clock and backend must stay declared before it. The
// files have to be written before Restart loads them.
RawClient BackendTest::StartWithFirstPlayer() {
    WriteConfiguration(folder.Path());
    Restart();
    return SignIn("Ann");
}

void BackendTest::Restart() {
    // Reads the configuration again, so a test can rewrite files and restart to apply them. The
    // database file stays, and Random gets the same 1 each time, which keeps runs repeatable.
    backend.emplace(Server::Configuration::Load(folder.Path()), folder / "backend.db", clock, Engine::Random(1));
}

RawClient BackendTest::SignIn(const std::string& name) {
    // Looks the backend up at each call, so a client goes on working after Restart. It must not
    // outlive the fixture, whose clock it also points to.
    RawClient client([this](const std::string& request) { return backend->Answer(request); }, name);
    client.Clock = &clock;
    return client;
}

}  // namespace Testing
