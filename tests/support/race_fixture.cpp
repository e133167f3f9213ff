#include "support/race_fixture.h"

#include <stdexcept>

#include "app/process_state.h"
#include "app/register_logic_states.h"
#include "core/logging/host_logger.h"
#include "menus/flow/login_screen_state.h"
#include "menus/flow/main_menu_state.h"
#include "services/config/cloud_configuration.h"
#include "support/test_roads.h"
#include "track/i_road_generator.h"

namespace Brimvale {
namespace {

constexpr const char* kCarIDs[] = {"CAR_A", "CAR_B", "CAR_C"};

struct FixedRoad : IRoadGenerator {
    explicit FixedRoad(std::vector<RoadPiece> road) : Road(std::move(road)) {}
    std::vector<RoadPiece> Generate() override { return Road; }

    std::vector<RoadPiece> Road;
};

struct HeldInput : IBattleInput {};

CarLevelUpConfiguration PathWithoutBonuses() {
    CarLevelUpConfiguration path{"LevelUpPathDefault", {"FinalResult ="}};
    for (int level = 1; level <= 10; ++level) path.Levels.push_back(std::to_string(level) + " =");
    return path;
}

}  // namespace

std::vector<RoadPiece> OvalRoad(int straightLength) {
    constexpr int kPiecesPerBend = 120;  // A radius of 76 m.
    const auto halfStraight = static_cast<std::size_t>(straightLength / 4);
    std::vector<float> turns;
    for (int half = 0; half < 2; ++half) {
        turns.insert(turns.end(), halfStraight, 0.0f);
        turns.insert(turns.end(), kPiecesPerBend, 180.0f / kPiecesPerBend);
        turns.insert(turns.end(), halfStraight, 0.0f);
    }
    std::vector<RoadPiece> road = RoadOfTurns(turns);
    for (RoadPiece& piece : road) {
        piece.LeftGravelWidth = piece.RightGravelWidth = 0.3f;
        piece.HasLeftWall = piece.HasRightWall = piece.ConnectToNext = true;
    }
    return road;
}

TrackConfiguration TestTrack(std::vector<RoadPiece> road, int maxPlayers, int laps, std::string trackID) {
    TrackConfiguration track{.TrackID = std::move(trackID), .Laps = laps, .MaxPlayers = maxPlayers};
    track.RoadGenerator = [generator = std::make_shared<FixedRoad>(std::move(road))] { return generator; };
    for (const char* car : kCarIDs) track.VehicleSelectionWeightInfos.push_back({car});
    return track;
}

std::shared_ptr<CarConfiguration> PlainCar(std::string vehicleID) {
    constexpr float kTopMPH = 170;
    auto car = std::make_shared<CarConfiguration>();
    car->VehicleID = std::move(vehicleID);
    car->VehicleRarity = 1;
    car->MaxSpeedMetersPerSec = kTopMPH * Math::Util::kMPHToMetersPerSec;
    car->MaxGearSpeedsMPH = {40, 60, 85, 115, 145, 170};
    car->AccelerationCurve = [](float mph) {
        static constexpr float kGs[] = {1.3f, 1.25f, 1.1f, 0.85f, 0.6f, 0.37f, -0.15f};
        return Math::Util::LerpFixedStepArray(kGs, Math::Util::Clamp01(mph / kTopMPH));
    };
    car->BrakeCurve = [](float share) { return Math::Util::Lerp(0.1f, 0.175f, Math::Util::Clamp01(share)); };
    car->DownforceCurve = [](float share) { return 10 * Math::Util::Clamp01(share); };
    car->Mass = 1500;
    car->ImpactExtraMass = 5;
    car->TireFriction = 2;
    car->ChassisDimensionsCS = {2.2f, 0.5f, 3};
    car->AimAheadDistance = 20;
    car->AfterDriftBoostBonusMultiplier = 0.15f;
    car->AfterDriftMaxSpeedBonusMultiplier = 0.4f;
    return car;
}

RaceFixture::RaceFixture(std::vector<TrackConfiguration> tracks, std::uint64_t seed)
    : Physics(HostLogger::Instance()),
      Input(std::make_shared<HeldInput>()),
      Game(HostLogger::Instance(), Backend, nullptr, nullptr, Prepare(std::move(tracks), seed), "1.0.0"),
      Race(RegisterStates()) {}

Game::Content RaceFixture::Prepare(std::vector<TrackConfiguration> tracks, std::uint64_t seed) {
    ResetProcessState(seed);
    auto rules = std::make_shared<CloudConfiguration>();
    rules->CarLevelUps = {PathWithoutBonuses()};
    rules->StuntEvents = {{"DRIFT", "DriftDuration", 100, "A long and graceful drift"},
                          {"FINISH", "FinishLine", 50, "Finish"}};

    Brimvale::Game::Content content{.TrackConfigs = std::move(tracks), .SharedItemsGenerator = Items};
    for (const char* car : kCarIDs) {
        const auto config = PlainCar(car);
        config->Mass += 50.0f * static_cast<float>(content.AllCarConfigs.size());  // So that the choice of car matters.
        content.AllCarConfigs.push_back(config);
        content.ItemsGeneratorsByVehicleID[car] = [this] { return Items(); };
        content.UtilityGeneratorsByVehicleID[car] = [this] { return Utilities(); };
        rules->CarBackendConfigurations.push_back({car, "LevelUpPathDefault"});
    }
    for (const TrackConfiguration& track : content.TrackConfigs) {
        Backend.Tracks.push_back({.TrackID = track.TrackID, .DisplayCategory = "tracks", .Type = track.TrackType});
    }
    Backend.Constants.GlobalConfiguration = rules;
    Backend.Constants.LevelUpCost1 = {1, 2, 3, 4};
    Backend.Account.displayName = "Tester";
    Backend.Account.VirtualGoods.Add(kCarIDs[0], 1);
    return content;
}

BattleState& RaceFixture::RegisterStates() {
    RegisterLogicStates(Game, Physics, Input);
    return *Game.GetAvailableState<BattleState>();
}

void RaceFixture::SignIn() {
    Game.GameState.SetState<LoginScreenState>();
    Run(1);
    if (!RunUntil([this] { return Game.GameState.IsInState<MainMenuState>(); }, 1))
        throw std::runtime_error("No sign-in.");
}

void RaceFixture::StartRace(std::size_t trackIndex) {
    if (!Game.GameConstants) SignIn();
    const auto start = Game.StartBattle(Backend.Tracks.at(trackIndex));
    RunUntil([&] { return start.IsCompleted(); }, 1);
    if (!start.Value()) throw std::runtime_error("No such track.");
    Game.GameState.SetState<BattleState>();
    Run(1);
}

void RaceFixture::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Clock.Advance(kFixedTimeStepSec);
        Game.Update(kFixedTimeStepSec);
    }
}

bool RaceFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += kFixedTimeStepSec) {
        if (done()) return true;
        Run(1);
    }
    return done();
}

void RaceFixture::RunCountdown() {
    RunUntil([this] { return Race.Countdown() == 0; });
}

bool RaceFixture::RunToResult() {
    return RunUntil([this] { return Race.BattleFinished(); });
}

}  // namespace Brimvale
