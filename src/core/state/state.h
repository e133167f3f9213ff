#pragma once

namespace Brimvale {

/// Base of every logic state. A state goes by its class name, in the log and for mirroring.
class State {
public:
    State() = default;
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Called once per logic tick while the state is current.
    virtual void Tick() {}
};

/// Base of every presentation state. The twin of the logic state `X` is the class `VisualX`.
class VisualState : public State {
public:
    /// Presentation states follow frames, not ticks: always throws.
    void Tick() override;
    /// Called once per rendered frame while the state is current, with the frame time in seconds.
    virtual void VisualFrameUpdate(float elapsedFrameTime);
};

}  // namespace Brimvale
