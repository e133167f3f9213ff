#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "core/state/state.h"
#include "engine/base/event.h"

namespace Brimvale {

class ILogger;

/// Holds one instance of each of its state types, either all logic states or all presentation states.
///
/// A transition may be requested at any time, from any thread, and is carried out at the start of the next Tick or
/// VisualFrameUpdate. Everything else belongs to the main thread.
class StateMachine {
public:
    using State = Brimvale::State;
    using VisualState = Brimvale::VisualState;

    /// A machine that mirrors another follows its state `X` with the state named `mirroredStatePrefix` + `X`. The twin
    /// is left at once when `X` is, and entered at this machine's next update.
    explicit StateMachine(ILogger& logger, StateMachine* mirroredStateMachine = nullptr,
                          std::string mirroredStatePrefix = "");
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// A second instance of a registered type is logged and dropped. Mixing logic and presentation states throws.
    void AddAvailableState(std::unique_ptr<State> state);

    /// Constructs and registers a state, and returns the registered instance of its type.
    template <typename T, typename... Args>
    T& AddAvailableState(Args&&... args) {
        AddAvailableState(std::unique_ptr<State>(std::make_unique<T>(std::forward<Args>(args)...)));
        return *GetAvailableState<T>();
    }

    /// The registered instance, or null after logging an error.
    template <typename T>
    T* GetAvailableState() const {
        return static_cast<T*>(GetAvailableState(typeid(T)));
    }

    /// The last request wins, and requesting the current state enters it anew. A request for a type that is not
    /// registered is logged and cancels the pending one.
    void SetState(std::type_index stateType);

    template <typename T>
    void SetState() {
        SetState(typeid(T));
    }

    /// Leaves the current state at once and drops the pending request.
    void ClearState();

    void Tick();
    void VisualFrameUpdate(float elapsedFrameTime);

    State* CurrentState() const { return currentState; }
    /// Empty when no state is current.
    std::string CurrentStateName() const;
    bool HasPendingTransition() const { return nextState.load() != nullptr; }

    template <typename T>
    bool IsInState() const {
        return dynamic_cast<T*>(currentState) != nullptr;
    }

    /// Raised with null when a state has been left, and with the new state once it has been entered.
    Engine::Event<State*> OnStateChanged;

private:
    struct StateChangedStackItem {
        StateMachine* Machine;
        State* NewState;
    };

    /// Shared by all machines, so that listeners hear of nested transitions in the order in which they happened.
    static std::deque<StateChangedStackItem>& OnStateChangedStack();
    static void DeliverNotifications();

    State* GetAvailableState(std::type_index stateType) const;
    State* FindState(std::type_index stateType) const;
    void HandleTransition();
    void LeaveCurrentState();
    void OnMirroredStateChanged(State* state);

    ILogger& logger;
    std::string mirroredStatePrefix;
    State* currentState = nullptr;
    std::atomic<State*> nextState = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<State>> availableStates;
    bool containsVisualStates = false;
    Engine::Subscription mirroring;
};

}  // namespace Brimvale
