/*
 * Carries out state changes in two steps: a request only stores a pointer, and the next update
 * leaves the old state, enters the new one and then updates it. Leaving is announced directly,
 * while entering goes through a queue shared by all machines. A mirroring machine listens to these
 * announcements and finds its own state by class name, through a registry that is also shared.
 */
#include "core/state/state_machine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "core/logging/game_profiler.h"
#include "core/logging/logger.h"

namespace Brimvale {
namespace {

/// The name of a class without its namespaces.
std::string ClassName(std::type_index type) {
    // `__cxa_demangle` allocates its result with `malloc`, hence the `free`. It gives null on
    // failure, and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = demangled ? demangled.get() : type.name();
    // "Brimvale::RaceState" becomes "RaceState". Without a colon, `rfind` gives `npos`, and adding
    // 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

std::string NameOf(const State& state) {
    return ClassName(typeid(state));
}

/// Every state class that some machine has registered, by name.
std::map<std::string, std::type_index>& KnownStateTypes() {
    static std::map<std::string, std::type_index> types;
    return types;
}

}  // namespace

StateMachine::StateMachine(ILogger& logger, StateMachine* mirroredStateMachine, std::string mirroredStatePrefix)
    : logger(logger), mirroredStatePrefix(std::move(mirroredStatePrefix)) {
    if (mirroredStateMachine) {
        mirroring =
            mirroredStateMachine->OnStateChanged.Subscribe([this](State* state) { OnMirroredStateChanged(state); });
    }
}

StateMachine::~StateMachine() {
    // An OnEnter that threw leaves its notification undelivered.
    std::erase_if(OnStateChangedStack(), [this](const StateChangedStackItem& item) { return item.Machine == this; });
}

void StateMachine::AddAvailableState(std::unique_ptr<State> state) {
    const State& added = *state;
    const std::type_index type = typeid(added);
    const std::string name = ClassName(type);
    const bool isVisual = dynamic_cast<const VisualState*>(&added) != nullptr;
    // The first state decides the kind for the whole machine. `VisualFrameUpdate` relies on this
    // for its unchecked cast.
    if (!availableStates.empty() && isVisual != containsVisualStates) {
        throw std::invalid_argument(
            "Adding mixed states to StateMachine. Added state " + name +
            (isVisual ? " is a VisualState, when the state machine already contains one or more non-visual states."
                      : " is not a VisualState, when the state machine already contains one or more visual states."));
    }
    containsVisualStates = isVisual;
    // Names carry no namespace, so of two classes with the same name the one registered last is
    // found by mirroring machines.
    KnownStateTypes().insert_or_assign(name, type);
    if (!availableStates.try_emplace(type, std::move(state)).second) {
        logger.LogError("State of type " + name + " already exists.");
    }
}

State* StateMachine::FindState(std::type_index stateType) const {
    const auto found = availableStates.find(stateType);
    return found == availableStates.end() ? nullptr : found->second.get();
}

State* StateMachine::GetAvailableState(std::type_index stateType) const {
    State* state = FindState(stateType);
    if (!state) logger.LogError("State of type " + ClassName(stateType) + " does not exist.");
    return state;
}

void StateMachine::SetState(std::type_index stateType) {
    State* state = FindState(stateType);
    // Stored even when null, which is how a request for an unknown type cancels the pending one.
    nextState = state;
    if (!state) logger.LogError("Unable to transition to state " + ClassName(stateType) + ", state not found.");
}

void StateMachine::ClearState() {
    // Cleared before leaving, so a request made by `OnExit` or by a listener survives and is
    // carried out at the next update.
    nextState = nullptr;
    LeaveCurrentState();
}

void StateMachine::Tick() {
    const Utils::ProfilerFrame frame("StateMachine.Tick()");
    // Comes first, so a newly requested state is entered and gets its first tick within the same
    // call.
    HandleTransition();
    if (currentState) currentState->Tick();
}

void StateMachine::VisualFrameUpdate(float elapsedFrameTime) {
    const Utils::ProfilerFrame frame("StateMachine.VisualFrameUpdate()");
    HandleTransition();
    if (!currentState) return;
    if (!containsVisualStates) {
        throw std::logic_error(
            "VisualFrameUpdate called for a state that is not VisualState (possibly added a State inheriting object to "
            "a visual state machine, when should have added a VisualState inheriting object instead).");
    }
    static_cast<VisualState*>(currentState)->VisualFrameUpdate(elapsedFrameTime);
}

std::string StateMachine::CurrentStateName() const {
    return currentState ? NameOf(*currentState) : "";
}

void StateMachine::HandleTransition() {
    if (!HasPendingTransition()) return;
    LeaveCurrentState();

    // Taken only now, so that a request made while leaving wins; taken in one step, so that none is lost.
    currentState = nextState.exchange(nullptr);
    // Queued before `OnEnter`, which may itself update another machine. If entering a state of
    // machine A makes machine B change state, A's entry is already ahead of B's, and listeners
    // hear of A first.
    OnStateChangedStack().push_back({this, currentState});
    if (currentState) {
        logger.LogInfo("Transitioning to state " + NameOf(*currentState));
        currentState->OnEnter();
    }
    DeliverNotifications();
}

void StateMachine::LeaveCurrentState() {
    if (!currentState) return;
    logger.LogInfo("Exiting state " + NameOf(*currentState));
    currentState->OnExit();
    // Reset before the event, so listeners find no current state. The event is raised directly
    // rather than queued, which lets a mirroring machine leave its twin at once.
    currentState = nullptr;
    OnStateChanged(nullptr);
}

std::deque<StateMachine::StateChangedStackItem>& StateMachine::OnStateChangedStack() {
    static std::deque<StateChangedStackItem> pending;
    return pending;
}

void StateMachine::DeliverNotifications() {
    auto& pending = OnStateChangedStack();
    while (!pending.empty()) {
        // Copied and removed before the event is raised, because a listener may cause another
        // delivery that works on the same queue.
        const StateChangedStackItem item = pending.front();
        pending.pop_front();
        item.Machine->OnStateChanged(item.NewState);
    }
}

void StateMachine::OnMirroredStateChanged(State* state) {
    if (!state) {
        ClearState();
        return;
    }
    const std::string name = NameOf(*state);
    // With the prefix "Visual", the state "RaceState" is followed by "VisualRaceState".
    const std::string twinName = mirroredStatePrefix + name;
    const auto twin = KnownStateTypes().find(twinName);
    if (twin == KnownStateTypes().end()) {
        logger.LogError("Unable to mirror state " + name + " no corresponding state " + twinName + " exists.");
        ClearState();
        return;
    }
    // The registry covers all machines, so the twin may be known without being registered here.
    // `SetState` then logs an error and leaves no request pending.
    SetState(twin->second);
}

}  // namespace Brimvale
