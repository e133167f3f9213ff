/*
 * Drives a state machine and a fixed-step clock and checks what they did through recorded traces,
 * captured logs and tick counts. Test states append to one shared trace when they are entered or
 * left, so a single list shows the order of events across a machine and its mirror. SetState only
 * records a request, and the switch itself happens inside Tick. A mirroring machine follows its
 * source through type names and enters its own states in VisualFrameUpdate.
 */
#include "core/state/state_machine.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "core/logging/host_logger.h"
#include "core/state/fixed_time_stepper.h"
#include "support/log_capture.h"

namespace Brimvale {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

template <typename Base>
struct Traced : Base {
    // Only a reference to the trace is kept, so the trace must outlive the machine that owns the
    // state.
    Traced(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void OnEnter() override { trace.push_back("+" + name); }
    void OnExit() override {
        trace.push_back("-" + name);
        // Runs after the exit is recorded and before the next state is entered, which lets a test
        // make a request in the middle of a switch.
        if (WhenLeft) WhenLeft();
    }

    Trace& trace;
    std::string name;
    std::function<void()> WhenLeft;
};

struct TracedVisual : Traced<VisualState> {
    using Traced::Traced;
    void VisualFrameUpdate(float /*elapsedFrameTime*/) override {}
};

// clang-format off
struct Red : Traced<State> { using Traced::Traced; };
struct Green : Traced<State> { using Traced::Traced; };
// The type names matter here: the mirror puts its prefix in front of them, so Red pairs with
// VisualRed. Twinless has no VisualTwinless on purpose.
struct Twinless : Traced<State> { using Traced::Traced; };
struct VisualRed : TracedVisual { using TracedVisual::TracedVisual; };
struct VisualGreen : TracedVisual { using TracedVisual::TracedVisual; };
// clang-format on

class StateMachineTest : public testing::Test {
protected:
    Testing::LogCapture log;
    // Must stay above the machine: members are built in this order and destroyed in reverse, and
    // the states refer to the trace.
    Trace trace;
    StateMachine machine{HostLogger::Instance()};
    Red& red = machine.AddAvailableState<Red>(trace, "red");
    Green& green = machine.AddAvailableState<Green>(trace, "green");
};

// Red is replaced before any Tick and so leaves no mark. Asking for Green while in Green still
// gives a full exit and entry, and the third Tick has no request left to act on.
TEST_F(StateMachineTest, TheLastRequestWinsAndTheCurrentStateCanBeEnteredAnew) {
    machine.SetState<Red>();
    machine.SetState<Green>();
    EXPECT_TRUE(trace.empty());
    machine.Tick();
    machine.SetState<Green>();
    machine.Tick();
    machine.Tick();
    EXPECT_THAT(trace, ElementsAre("+green", "-green", "+green"));
    EXPECT_EQ(log.Infos.front(), "Transitioning to state Green");
}

// The second Tick sets out for Green, but leaving red asks for Red again. That later request is
// honoured within the same Tick, so green is not entered at all.
TEST_F(StateMachineTest, ARequestMadeWhileLeavingWins) {
    red.WhenLeft = [&] { machine.SetState<Red>(); };
    machine.SetState<Red>();
    machine.Tick();
    machine.SetState<Green>();
    machine.Tick();
    EXPECT_THAT(trace, ElementsAre("+red", "-red", "+red"));
}

TEST_F(StateMachineTest, ARequestForAnUnknownStateCancelsThePendingOne) {
    machine.SetState<Red>();
    machine.SetState<Twinless>();
    machine.Tick();
    EXPECT_TRUE(trace.empty());
    EXPECT_THAT(log.Errors, ElementsAre("Unable to transition to state Twinless, state not found."));
}

TEST_F(StateMachineTest, RefusesDuplicateAndMixedStates) {
    EXPECT_EQ(&machine.AddAvailableState<Red>(trace, "second"), &red);
    EXPECT_THAT(log.Errors, ElementsAre("State of type Red already exists."));
    // A visual state may not join a machine that already holds plain ones, and a machine of plain
    // states refuses visual updates in turn.
    EXPECT_THROW(machine.AddAvailableState<VisualRed>(trace, ""), std::invalid_argument);

    machine.SetState<Red>();
    EXPECT_THROW(machine.VisualFrameUpdate(0), std::logic_error);
}

TEST_F(StateMachineTest, AMirrorLeavesAtOnceAndEntersAtItsNextUpdate) {
    machine.AddAvailableState<Twinless>(trace, "twinless");
    StateMachine mirror(HostLogger::Instance(), &machine, "Visual");
    mirror.AddAvailableState<VisualRed>(trace, "RED");
    mirror.AddAvailableState<VisualGreen>(trace, "GREEN");

    machine.SetState<Red>();
    machine.Tick();
    mirror.VisualFrameUpdate(0);
    machine.SetState<Green>();
    machine.Tick();
    // "-RED" comes before "+green" because the mirror leaves during the source's Tick. "+GREEN" is
    // missing until the mirror's own update.
    EXPECT_THAT(trace, ElementsAre("+red", "+RED", "-red", "-RED", "+green"));
    mirror.VisualFrameUpdate(0);
    EXPECT_EQ(mirror.CurrentStateName(), "VisualGreen");

    machine.SetState<Twinless>();
    machine.Tick();
    mirror.VisualFrameUpdate(0);
    // Without a counterpart the mirror ends up in no state at all and logs the reason, rather than
    // staying in VisualGreen.
    EXPECT_EQ(mirror.CurrentState(), nullptr);
    EXPECT_THAT(log.Errors,
                ElementsAre("Unable to mirror state Twinless no corresponding state VisualTwinless exists."));
}

TEST(StateMachineThreads, ARequestFromAnotherThreadDuringASwitchIsNeverLost) {
    struct Silent : ILogger {
        void LogInfo(const std::string&) override {}
        void LogWarning(const std::string&) override {}
        void LogError(const std::string&) override {}
    } silent;
    // Needs no lock, because states are entered and left only in Tick, which the main thread alone
    // calls.
    Trace trace;
    StateMachine machine(silent);
    machine.AddAvailableState<Red>(trace, "red");
    machine.AddAvailableState<Green>(trace, "green");

    // Each round the worker asks for Green while the main thread is switching to Red, at a slightly different moment.
    constexpr int kRounds = 20000;
    std::atomic<int> started = 0;
    std::atomic<int> finished = 0;
    std::atomic<int> delay = 0;
    // Declared after everything it captures, so its destructor joins the thread while those
    // objects still exist.
    std::jthread worker([&] {
        for (int round = 1; round <= kRounds; ++round) {
            while (started.load() != round) std::this_thread::yield();
            // Waits for 0 to 63 additions, depending on the round, to move the request across
            // different points of the running Tick.
            for (int spin = 0; spin < round % 64; ++spin) delay.fetch_add(1, std::memory_order_relaxed);
            machine.SetState<Green>();
            finished = round;
        }
    });
    int lost = 0;
    for (int round = 1; round <= kRounds; ++round) {
        // Red is requested before the round is announced, so the worker's Green is always the
        // later request and must win.
        machine.SetState<Red>();
        started = round;
        machine.Tick();
        while (finished.load() != round) std::this_thread::yield();
        // If Green arrived too late for the first Tick, this one must carry it out. If the first
        // already did, nothing changes.
        machine.Tick();
        lost += machine.IsInState<Green>() ? 0 : 1;
    }
    EXPECT_EQ(lost, 0);
}

TEST(FixedTimeStepperTest, CapsTicksPerUpdateAndWorksOffTheBacklog) {
    FixedTimeStepper stepper(1.0f / 60);
    int ticks = 0;
    stepper.OnTick.Add([&] { ++ticks; });
    // With steps of about 0.0167 s, 0.01 gives no tick and 0.02 gives one, leaving 0.0033. Adding
    // 0.1 makes 6.2 steps, of which the cap allows 4. The remaining 2 run in the next frame
    // although no time is added, and 0.2 of a step is left over.
    const std::pair<float, int> frames[] = {{0.01f, 0}, {0.01f, 1}, {0.1f, 4}, {0.0f, 2}, {0.0f, 0}};
    for (const auto& [seconds, expected] : frames) {
        ticks = 0;
        stepper.Update(seconds, 4);
        EXPECT_EQ(ticks, expected) << "in a frame of " << seconds;
    }
}

}  // namespace
}  // namespace Brimvale
