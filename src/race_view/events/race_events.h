#pragma once

#include "engine/scene/bound_event.h"

namespace Brimvale {

/// The five moments of a race to which a designer can bind calls.
struct RaceEvents {
    /// Names one of them: `&RaceEvents::OnGameEnd`.
    using Moment = Engine::BoundEvent RaceEvents::*;

    Engine::BoundEvent OnStartTrack;
    Engine::BoundEvent OnEndTrack;  ///< The race is being left, finished or not.
    Engine::BoundEvent OnStartCountdown;
    Engine::BoundEvent OnEndCountdown;
    Engine::BoundEvent OnGameEnd;  ///< The result is about to be shown.

    void Describe(Engine::Fields& f) {
        f("OnStartTrack", OnStartTrack);
        f("OnEndTrack", OnEndTrack);
        f("OnStartCountdown", OnStartCountdown);
        f("OnEndCountdown", OnEndCountdown);
        f("OnGameEnd", OnGameEnd);
    }
};

}  // namespace Brimvale
