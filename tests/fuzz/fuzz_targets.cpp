/*
 * Pairs code that reads outside bytes with a run function and a set of well-formed seeds, and
 * lists the pairs in one table. A run function feeds the input through the real readers, accepts
 * the refusals that bad data may cause, and throws through Require when a promise fails. The
 * targets that need a server share one backend for the whole process, so runs that sign in a new
 * player delete it again at the end. Several seeds come from that backend or from a simulated
 * race, which keeps them in step with the current formats.
 */
#include "fuzz/fuzz_targets.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/headless/autopilot.h"
#include "core/global_game_constants.h"
#include "core/logging/host_logger.h"
#include "core/util/format.h"
#include "core/util/text.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/secret_file.h"
#include "engine/base/settings.h"
#include "race/battle_player.h"
#include "server/rules/ghost_paths.h"
#include "services/cards/reward_card.h"
#include "services/config/cloud_configuration.h"
#include "services/level_up/car_level_up_manager.h"
#include "services/level_up/vehicle_level_up.h"
#include "services/store/iap_google_purchase_data.h"
#include "services/wire/answers.h"
#include "support/race_fixture.h"
#include "support/test_world.h"

namespace Fuzz {
namespace {

using namespace Brimvale;
using Engine::Json;
using Seeds = std::vector<std::string>;

// Throws a logic_error, which the handlers below for unreadable input do not catch, so a broken
// promise gets out of the target.
void Require(bool promise, const std::string& what) {
    if (!promise) throw std::logic_error(what);
}

/// The backend with the game's own rules, which lives as long as the process.
struct ShippedBackend {
    // Built on first use, so targets that need no server never load the rules or open a database.
    static ShippedBackend& Get() {
        static ShippedBackend shipped;
        return shipped;
    }
    // Requests go straight into Backend.Answer by a function call, with no network between. The
    // captured pointer stays valid because the only instance is the static one.
    Testing::RawClient SignIn() {
        return {[this](const std::string& request) { return Backend.Answer(request); }, "Fuzzer"};
    }

    // Folder and Clock must stay above Backend: members are built in the order of declaration, and
    // Backend's initialiser uses both. The fixed seed of 1 starts the backend's random numbers at
    // the same point in each process.
    Testing::TempFolder Folder;
    Engine::VirtualClock Clock;
    Server::Backend Backend{Server::Configuration::Load(Server::Configuration::DefaultFolder()), Folder / "backend.db",
                            Clock, Engine::Random(1)};
};

// Ghost records, through to playback.

void RunGhost(const std::string& input) {
    static const std::vector<RoadPiece> road = OvalRoad(40);
    const BattleRecord record("TRACK_TEST", "Rival", "CAR_A", 1, 0, {input.begin(), input.end()});
    try {
        // Reads a temporary copy, so the record given to the race below still holds the raw bytes.
        BattleRecord(record).Deserialize(road);
    } catch (const SerializationError&) {
        // A SerializationError is the proper answer to bad bytes. Another kind of exception leaves
        // the target and counts as a failure.
        return;
    }
    // The backend judges the path of a record that reads before it keeps it.
    const Server::TrackRules judged{.LapLength = 500, .Laps = 2, .Players = 4};
    // The verdict is dropped, because either one is fair for arbitrary bytes; the judging only has
    // to finish.
    Server::ImpossibleGhostPath(ReadRecord(record.Recording()),
                                {.Road = judged, .Players = 4, .FastestMetresPerSecond = 100});
    RaceFixture race({TestTrack(road, 2, 1)});
    // A chance of 1 makes the race take a ghost, and the record under test is the only one on
    // offer.
    race.Backend.Tracks[0].GhostChance = 1;
    race.Backend.Ghosts = {record};
    race.StartRace();
    race.RunCountdown();
    race.Run(240);
    for (const auto& racer : race.Game.Players) {
        // One infinite or NaN coordinate makes the magnitude non-finite too, so a single test
        // covers all three axes.
        Require(std::isfinite(racer->Car->CarPosition().magnitude()), "A car has left the numbers.");
    }
}

// Lets the autopilot drive a whole race and takes the ghost which that race recorded. Road and
// track arguments match those in RunGhost, so the seed fits the road on which it is replayed.
Seeds GhostSeeds() {
    RaceFixture race({TestTrack(OvalRoad(40), 2, 1)});
    race.Backend.Tracks[0].IsGhostTrack = true;
    race.Backend.SubTrack = "TRACK_TEST";
    const Autopilot autopilot(race.Race);
    race.StartRace();
    race.RunToResult();
    const auto& bytes = race.Game.BattleResult.Ghost;
    return {std::string(bytes.begin(), bytes.end())};
}

// Condition trees.

void Judge(const RewardConditionLogic& condition, const RewardCardStatus& status) {
    // Whether the condition holds does not matter here, only that the question can be answered. An
    // infinite distance passes the next check, while NaN does not.
    condition.HoldsFor(status);
    Require(!std::isnan(condition.DistanceFor(status)) && !std::isnan(condition.TotalDistance()),
            "A distance is no number.");
}

void RunCondition(const std::string& input) {
    const RewardConditionLogic condition(Utils::SerializedCondition::FromJson(Engine::TryParseJson(input)));
    // The ends of the 64-bit range are where plain arithmetic would overflow: 7 - INT64_MIN, for
    // example, does not fit an int64_t.
    for (const int64_t value : {int64_t{0}, int64_t{7}, INT64_MAX, INT64_MIN}) {
        RewardCardStatus status;
        // Writes through each counter's member pointer, so a counter added to the table is covered
        // here without a change.
        for (const ConditionCounter& counter : ConditionCounters()) status.ConditionData.*counter.Member = value;
        Judge(condition, status);
    }
}

// The one seed nests an Or inside an And and holds a text comparison and two numeric ones, with
// the numbers written as strings and one of them negative.
Seeds ConditionSeeds() {
    return {
        R"({"Op":"And","Conditions":[{"Field":"TotalPlays","Op":"Ge","Value":"3"},{"Op":"Or","Conditions":[)"
        R"({"Field":"TrackShortCode","Op":"Eq","Value":"TRACK_A"},{"Field":"CompletionTime","Op":"Lt","Value":"-9"}]}]})"};
}

// Level-up lines.

void AskAboutLevels(const GlobalGameConstants& constants) {
    // Asks for levels below, at and far beyond the usual range and ignores the results. The lambda
    // hands out the caller's constants by address, so they must outlive the manager, as they do
    // within this call.
    CarLevelUpManager manager([&] { return &constants; }, HostLogger::Instance());
    for (const int level : {-1, 0, 1, 10, INT32_MAX}) {
        manager.CalculateBattleState("CAR_RAZORBACK", level);
        manager.GetLevelUpEntryForLevel("CAR_RAZORBACK", level);
        VehicleLevelUp::SolveLevelUpInfo(constants, 1, level);
    }
}

void RunLevelUp(const std::string& input) {
    std::vector<std::string> lines;
    // Split gives views into the input, and the tables need strings of their own.
    for (const std::string_view line : Text::Split(input, '\n')) lines.emplace_back(line);
    // Nothing in the input says which table it belongs to, so all three get the same lines, and
    // each parser also meets rows meant for the others.
    AskAboutLevels({.LevelUpValueMapping = lines,
                    .LevelUpNames = lines,
                    .GlobalConfiguration = std::make_shared<CloudConfiguration>(
                        CloudConfiguration{.CarLevelUps = {{"LevelUpPathDefault", lines}}})});
}

Json SignInAnswer() {
    const Json request = {{"request", "AUTHENTICATE"}, {"data", {{"deviceId", "a-device-to-learn-from"}}}};
    return Engine::ParseJson(ShippedBackend::Get().Backend.Answer(Engine::ToText(request)));
}

Seeds LevelUpSeeds() {
    const Json answer = SignInAnswer();
    const auto constants = Wire::ReadGameConstants(Sdk::JsonView(answer)["scriptData"]);
    // The reverse of the split in RunLevelUp: a table joined with line breaks comes back as the
    // same lines.
    const auto join = [](const std::vector<std::string>& lines) { return fmt::format("{}", fmt::join(lines, "\n")); };
    return {join(constants->GlobalConfiguration->CarLevelUps.at(0).Levels), join(constants->LevelUpValueMapping),
            join(constants->LevelUpNames)};
}

// The backend's answers.

void RunAnswer(const std::string& input) {
    ILogger& logger = HostLogger::Instance();
    const Json parsed = Engine::TryParseJson(input);
    const Sdk::JsonView answer(parsed);
    const Sdk::JsonView data = answer["scriptData"];
    // An input does not say which request it answers, so it goes through every reader in turn. The
    // account is kept because its rotation data is needed for the cards below.
    const auto account = Wire::ReadAccount(answer);
    Wire::ReadCatalogue(answer);
    Wire::ReadTracks(data, logger);
    Wire::ReadBattleStart(data, "TRACK_TEST", logger);
    Wire::ReadBattleResult(data);
    Wire::ReadLeaderboard(data);
    Wire::ReadTaskCompletion(data);
    Wire::ReadCollectedReward(data);

    const auto constants = Wire::ReadGameConstants(data);
    // Levels and reward cards can only be worked out from a configuration, so an answer without
    // one ends here, after the readers above have seen it.
    if (!constants || !constants->GlobalConfiguration) return;
    AskAboutLevels(*constants);
    const auto cards = BuildRewardCards(*constants->GlobalConfiguration, logger);
    // The card rules take seconds, while the clock's start is in milliseconds.
    JudgeRewardCards(cards, account->RewardCardsRotationData, Engine::VirtualClock::kDefaultStartMs / 1000);
    for (const RewardCard& card : cards) {
        // The format text itself comes from the input, so it may hold placeholders that do not
        // suit the two numbers.
        for (const RewardCardTask& task : card.Tasks) Format(task.ProgressFormat, 1.5, task.Condition.TotalDistance());
    }
}

// The backend's requests: one a line, all from one new player.

const std::vector<std::pair<std::string, Json>>& TypicalVisit() {
    using Client = Testing::RawClient;
    const std::string track = "TRACK_FREEWAYFEVER";
    const Json ghost = {{"GHOST", Engine::EncodeBase64(Testing::GhostBytes(1))},
                        {"ShortCode", "TRACK_GHOSTDUEL"},
                        {"SubTrackShortCode", track},
                        {"CAR", "CAR_RAZORBACK"},
                        {"CARLEVEL", 1},
                        {"TIMEMS", 60000}};
    // The order matters: a battle starts before its result is sent, and slot 0 starts unlocking
    // before it is opened. The list is static, so the returned reference stays valid and later
    // calls get the same visit.
    static const std::vector<std::pair<std::string, Json>> visit = {
        {"STARTBATTLE", Client::StartData(track, "CAR_RAZORBACK")},
        {"BATTLERESULT", Client::ResultData(track)},
        {"RACINGREWARDOFFERACCEPTED", Json::object()},
        {"STARTUNLOCKINGREWARDCHEST", {{"SLOT", 0}}},
        {"OPENREWARDCHEST", {{"SLOT", 0}}},
        {"ACCOUNTDETAILS", Json::object()},
        {"CLEARLASTOPENEDREWARDCHEST", Json::object()},
        {"STARTBATTLE", Client::StartData("TRACK_GHOSTDUEL", "CAR_RAZORBACK")},
        {"BATTLERESULT", Client::ResultData("TRACK_GHOSTDUEL")},
        {"BATTLEGHOSTRESULT", ghost},
        {"REWARDCARDTASKCOMPLETED", {{"REWARDCARD", "CARD_ROOKIE"}, {"TASKINDEX", 0}, {"ACTION", 1}}},
        {"REWARDCARDCOLLECTREWARD", {{"REWARDCARD", "CARD_ROOKIE"}, {"TASKINDEX", 0}}},
        {"BUYVIRTUALGOOD", {{"shortCode", "ENERGY_SIP"}, {"quantity", 1}, {"currencyShortCode", "CASH"}}},
        {"LISTTRACKS", Json::object()},
        {"LISTVIRTUALGOODS", Json::object()},
        {"GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA", Json::object()},
    };
    return visit;
}

void CheckAndDelete(const Testing::RawClient& player) {
    const Json account = player.Ask("ACCOUNTDETAILS");
    for (const char* bag : {"currencies", "virtualGoods"}) {
        // A missing bag counts as an empty one. The account has to be read before the deletion
        // below, after which there is nothing left to check.
        for (const Json& amount : account.value(bag, Json::object())) Require(amount >= 0, "A balance is negative.");
    }
    player.Ask("DELETEPLAYER");
}

void RunRequests(const std::string& input) {
    ShippedBackend& shipped = ShippedBackend::Get();
    const Testing::RawClient player = shipped.SignIn();
    for (const std::string_view line : Text::Split(input, '\n')) {
        Json request = Engine::TryParseJson(line);
        // The input cannot know the session of a player made a moment ago, so the real one
        // replaces whatever it carries.
        if (request.is_object()) request["session"] = player.Session;
        // A line that is no JSON object is sent as it stands, so the backend's own parser meets it
        // too. The answer must be JSON in each case, or ParseJson throws.
        const Json answer = Engine::ParseJson(
            shipped.Backend.Answer(request.is_object() ? Engine::ToText(request) : std::string(line)));
        // Other error codes are ordinary refusals of a bad request. Only INTERNAL means that the
        // backend failed to handle it.
        Require(!answer.contains("error") || answer["error"]["code"] != "INTERNAL", "The backend broke down.");
    }
    CheckAndDelete(player);
}

Seeds RequestSeeds() {
    std::string visit;
    // The whole visit becomes one seed with a request on each line, so later requests find the
    // state that earlier ones left. RunRequests adds the session.
    for (const auto& [name, data] : TypicalVisit()) visit += Engine::ToText({{"request", name}, {"data", data}}) + '\n';
    return {visit, R"({"request":"AUTHENTICATE","data":{"deviceId":"0123456789abcdef","displayName":"Ann"}})"};
}

Seeds AnswerSeeds() {
    Seeds answers = {Engine::ToText(SignInAnswer())};
    const Testing::RawClient player = ShippedBackend::Get().SignIn();
    // One player makes the whole visit in order, so the answers show a game in progress and not a
    // row of refusals.
    for (const auto& [name, data] : TypicalVisit()) answers.push_back(Engine::ToText(player.Ask(name, data)));
    CheckAndDelete(player);
    return answers;
}

// Store receipts, as the client reads them and as the backend checks them.

std::string Sign(const std::string& data) {
    // Uses the key file in the backend's own folder, which lets a test sign data that was not
    // signed before.
    return Engine::HmacSha256Hex(
        Engine::ReadOrCreateSecret(ShippedBackend::Get().Folder / Server::Backend::kStoreKeyFile), data);
}

void RunReceipt(const std::string& input) {
    // An optional lets the receipt be built inside the try block and used after it.
    std::optional<IAPGooglePurchaseData> receipt;
    try {
        receipt.emplace(input);
    } catch (const std::runtime_error&) {
        return;
    }
    const Testing::RawClient player = ShippedBackend::Get().SignIn();
    const auto validate = [&](const std::string& signature) {
        return player.Try("VALIDATERECEIPT", {{"signedData", receipt->inAppPurchaseData}, {"signature", signature}});
    };
    // Try gives the error code, which is empty on success. The input's own signature was made
    // without the backend's key, so it has to be refused.
    Require(!validate(receipt->inAppDataSignature).empty(), "A forged receipt was accepted.");
    // With a matching signature the data gets past that check and reaches the code behind it. A
    // refusal is still fine there, since the data may be nonsense.
    Require(validate(Sign(receipt->inAppPurchaseData)) != "INTERNAL", "The backend broke down.");
    CheckAndDelete(player);
}

Seeds ReceiptSeeds() {
    // The layers are nested as text: the purchase is a string within the payload, which is itself
    // a string within the receipt. The signature need not be real, because RunReceipt also tries
    // one of its own.
    const Json payload = {{"json", R"({"orderId":"order-1","productId":"GEMS_BAG"})"}, {"signature", "00"}};
    return {Engine::ToText({{"Payload", Engine::ToText(payload)}})};
}

// The settings file.

void RunSettings(const std::string& input) {
    const Testing::TempFolder folder;
    Engine::WriteFileAtomically(folder / "settings", input);
    Engine::Settings settings(folder / "settings");
    settings.SetInt("probe", 1);
    // The first object is still alive here, so the value must have reached the file during SetInt
    // and not on destruction.
    const Engine::Settings again(folder / "settings");
    // Comparing the id as well shows that saving the probe kept what had been read from the input,
    // or chosen in its place.
    Require(again.GetInt("probe") == 1 && again.GetString("id") == settings.GetString("id"), "A setting was lost.");
}

Seeds SettingsSeeds() {
    return {R"({"id": "device", "volume": -3.5, "enabled": 1})"};
}

// A name also serves as the value of VEXEL_FUZZ_TARGET, as a folder under findings and as a test
// name, so it must be unique and keep to letters, digits and underscores.
constexpr Target kTargets[] = {
    {"ghost", RunGhost, GhostSeeds},          {"answer", RunAnswer, AnswerSeeds},
    {"requests", RunRequests, RequestSeeds},  {"condition", RunCondition, ConditionSeeds},
    {"level_up", RunLevelUp, LevelUpSeeds},   {"receipt", RunReceipt, ReceiptSeeds},
    {"settings", RunSettings, SettingsSeeds},
};

}  // namespace

// The table is static, so callers may keep pointers to its entries.
std::span<const Target> Targets() {
    return kTargets;
}

}  // namespace Fuzz
