#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/state.h"
#include "core/util/reusing_queue.h"
#include "engine/base/event.h"
#include "engine/base/random.h"
#include "items/item_event.h"
#include "race/battle_balancer.h"
#include "race/racers.h"
#include "race/track_configuration.h"
#include "track/road_piece.h"
#include "track/world_configuration.h"
#include "vehicle/car/car_host.h"

namespace Brimvale {

class BattlePlayback;
class BattleRecord;
class BattleRecorder;
class BattleResultState;
class Game;
class IBattleInput;
class IPhysics;
class IRaceScript;
class ItemRunner;
class RoadPath;
struct RacerSetup;

namespace Item {
class Item;
}

/// The logic state that runs a race on `Game::TrackConfig`: countdown, racing, and the result step, during which the
/// cars drive on. Everything that belongs to one race is built on entry and dropped on exit. See docs/race.md.
class BattleState final : public State, private ICarHost {
public:
    using BattleBalancer = Brimvale::BattleBalancer;
    using ITrackVisuals = Brimvale::ITrackVisuals;
    using NullTrackVisuals = Brimvale::NullTrackVisuals;
    using TrackConfiguration = Brimvale::TrackConfiguration;
    using VehicleSelectionWeightInfo = Brimvale::VehicleSelectionWeightInfo;

    static constexpr int LocalPlayerIndex = 0;
    static constexpr int MinPlayers = 1;
    static constexpr int StartingCountdown = 5;  ///< Seconds.
    static constexpr const WorldConfiguration& WorldConfig = Brimvale::WorldConfig;

    /// `physics` must outlive the state.
    BattleState(Brimvale::Game& game, IPhysics& physics, std::shared_ptr<IBattleInput> localInput);
    ~BattleState() override;

    /// When the race cannot be set up, this requests the main menu and throws.
    void OnEnter() override;
    void OnExit() override;
    void Tick() override;

    /// The quit button. Before the finish the race is reported as not completed.
    void QuitAction();
    /// The reset button: puts the local racer back on the road, between the start and the finish.
    void ResetAction();
    /// Starts an item's effect whatever its cool-down, as utilities and shared items do. An empty item does nothing.
    void ActivateItem(BattlePlayer& battlePlayer, const std::shared_ptr<Item::Item>& item, bool buttonDown);

    // What a track's script does to its race. It runs inside the tick, and so does what it puts off.

    /// The race ends at its next tick, with a recorded result.
    void EndRace() { endRequested = true; }
    bool EndRequested() const { return endRequested; }
    /// The local racer's distance and token counters stop at the end of this tick, with their figures kept.
    void FreezeLocalCounters() { localCountersFreezing = true; }
    /// Runs `action` at the end of the tick `delayTicks` after this one, the next at the soonest. It is dropped with
    /// the race.
    void After(int delayTicks, std::function<void()> action);

    /// The number to show before the start, and 0 from the first racing tick on.
    int Countdown() const;
    /// Seconds since the start. It runs on after the finish.
    float RaceTimer() const;
    /// Ticks since the state was entered, the countdown included.
    int TotalTickCallCount() const { return totalTickCallCount; }
    bool BattleStarted() const { return battleStarted; }
    /// The result has been built, and the result step is running.
    bool BattleFinished() const { return battleFinished; }

    /// `Game::Players`.
    const Racers& Players() const;
    BattlePlayer& LocalPlayer() const { return *Players().at(LocalPlayerIndex); }
    Brimvale::BattleResultState& BattleResultState() const { return *battleResultState; }
    /// The local racer's race so far, as a ghost record.
    std::vector<std::uint8_t> SerializeGhost() const;

    static inline BattleBalancer Balancer;

    Brimvale::Game& Game;
    std::vector<RoadPiece> RoadPieces;
    std::unique_ptr<RoadPath> OptimalPath;  ///< The racing line.
    float TotalTrackDistance = 0;           ///< Metres in one lap.
    float LapTrackDistance = 0;  ///< Metres to where a lap is counted: all of a road that closes, or a sprint's line.
    Engine::Ref<ITrackEvents> TrackEvents;  ///< Of the road raced, as the track hands them in; none between races.
    bool TutorialIsEnabled = false;         ///< Set by the race view: opponents wait for the player.
    bool ShowOrbitCamera = false;           ///< A track's script asks the view for the finish camera.
    ReusingQueue<Item::ItemEvent> ItemEventQueue;  ///< Drained by the race view.

    /// Raised on exit while the racers, their cars and the road still exist.
    Engine::Event<> PreExit;
    /// Raised in every racing tick once the local input has read its controls. An autopilot overwrites them here.
    Engine::Event<IBattleInput&> LocalInputTicked;

private:
    // battle_state_setup.cpp
    void SetUpRace();
    void BuildTrack();
    void CreateRacers();
    void AddRacer(RacerSetup setup);
    RacerSetup OpponentSetup(const std::string& vehicleID) const;
    std::optional<BattleRecord> TakeUsableGhostRecord();
    void AddGhost(const BattleRecord& record);
    void AddComputerDriver(const std::string& vehicleID, bool standsInForGhost);
    void PlaceRacers();

    // battle_state_tick.cpp
    void HoldRacersOnGrid();
    void UpdateInputs();
    void ApplyHint(BattlePlayer& racer) const;
    void StepPhysics();
    /// Parts cars that the physics step or the items have left inside one another.
    void KeepCarsApart() const;
    void UpdateStunts(BattlePlayer& racer) const;
    void FireRequestedUtilities(BattlePlayer& racer);
    void CheckForFinish(BattlePlayer& racer);
    /// A challenge's road runs out in the open, so once a car's run is over it brakes to rest on it.
    void BringEndedRunsToRest();

    // battle_state_script.cpp
    struct ScriptedAction {
        int DueTick;  ///< In `totalTickCallCount`.
        std::function<void()> Action;
    };
    IRaceScript* Script() const;
    void ResetScript();
    /// After everything else in a tick.
    void RunScript();
    void ReportRacersOnRoad(IRaceScript& script);
    void RaiseMoments(IRaceScript& script);
    void RunDueActions();

    // battle_state.cpp
    void FinishBattle(bool recordResult);
    bool OutcomeCountsForBalancing() const;
    TrackType CurrentTrackType() const override;
    bool AIShouldRemainOnTrackBetter() const override { return Balancer.AIShouldRemainOnTrackBetter(); }
    void DisableCounters() override;
    BulletCarPhysics* FindCar(const ICollisionObject& chassis) override;
    void RamVehicle(int playerIndex) override;

    IPhysics& physics;
    std::shared_ptr<IBattleInput> localInput;
    Engine::Random random = Engine::Random::Shared().Fork();
    std::unique_ptr<Brimvale::BattleResultState> battleResultState;

    bool raceIsSetUp = false;
    bool battleStarted = false;
    bool battleFinished = false;
    int ticks = 0;  ///< Negative during the countdown, and 1 in the first racing tick.
    int totalTickCallCount = 0;
    int nextPlacement = 0;
    std::unique_ptr<ItemRunner> itemRunner;
    std::unique_ptr<BattleRecorder> recorder;
    std::vector<std::unique_ptr<BattlePlayback>> playbacks;  ///< By racer; empty slots for those who are not replayed.

    std::vector<ScriptedAction> scriptedActions;  ///< In the order they were put off.
    std::vector<int> scriptPieces;    ///< By racer: the road piece it was last reported on to the script, or -1.
    std::vector<float> restingSpots;  ///< By racer: metres along the road where it comes to rest, NaN while it runs.
    bool endRequested = false;
    bool localCountersFreezing = false;
    bool countdownEndRaised = false;
    bool gameEndRaised = false;
};

}  // namespace Brimvale
