#pragma once

#include <list>

#include "engine/scene/coroutine.h"

namespace Engine {

class Component;

/// Runs the timed sequences of a scene, in the order they were started.
class CoroutineRunner {
public:
    CoroutineId Start(const Component& owner, Coroutine coroutine);
    void Stop(CoroutineId id);
    void StopAll(const Component& owner);

    void RunFrame();
    void RunFixedStep();
    /// Frees the sequences that have ended. Stopping cannot, because a sequence may stop itself.
    void Sweep();

private:
    struct Running {
        CoroutineId Id;
        const Component* Owner;
        Coroutine Body;
        bool Ended = false;
        Wait::Kind Until = Wait::Kind::Frame;
        double DueTime = 0;
        long PausedInFrame = 0;
    };

    static void Advance(Running& running);
    static bool IsDue(const Running& running);

    std::list<Running> sequences;
    long lastId = 0;
};

}  // namespace Engine
