/*
 * Steps the sequences of a scene from one list. Starting, a frame and a fixed step all go through
 * `Advance`, which records what the sequence waits for next. Stopping only marks an entry, and
 * `Sweep` erases it later, so the loops can run while sequences start or stop others.
 */
#include "engine/scene/coroutine_runner.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace Engine {

CoroutineId CoroutineRunner::Start(const Component& owner, Coroutine coroutine) {
    // Counts from 1, because 0 is `CoroutineId::None`.
    const auto id = static_cast<CoroutineId>(++lastId);
    Advance(sequences.emplace_back(Running{id, &owner, std::move(coroutine)}));
    return id;
}

void CoroutineRunner::Stop(CoroutineId id) {
    for (Running& running : sequences) running.Ended |= running.Id == id;
}

void CoroutineRunner::StopAll(const Component& owner) {
    for (Running& running : sequences) running.Ended |= running.Owner == &owner;
}

void CoroutineRunner::RunFrame() {
    for (Running& running : sequences) {
        // The loop also reaches sequences started during it; the frame check keeps them from
        // running twice in one frame.
        if (!running.Ended && running.PausedInFrame < Time::FrameCount() && IsDue(running)) Advance(running);
    }
}

void CoroutineRunner::RunFixedStep() {
    // Sequences started during this step get higher ids and so wait for the next step.
    const auto newest = static_cast<CoroutineId>(lastId);
    for (Running& running : sequences) {
        if (!running.Ended && running.Id <= newest && running.Until == Wait::Kind::FixedStep) Advance(running);
    }
}

void CoroutineRunner::Sweep() {
    sequences.remove_if([](const Running& running) { return running.Ended; });
}

void CoroutineRunner::Advance(Running& running) {
    // Stays false if the body throws, so a failed sequence ends.
    bool waiting = false;
    LogExceptions([&] { waiting = running.Body.Advance(); });
    if (!waiting) {
        running.Ended = true;
        return;
    }
    const Wait wait = running.Body.Waiting();
    running.Until = wait.Until;
    // Measured on the clock that `IsDue` reads: half a second awaited at 10.0 is due in the first
    // frame at or after 10.5.
    running.DueTime = (wait.Until == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now()) + wait.Seconds;
    running.PausedInFrame = Time::FrameCount();
}

bool CoroutineRunner::IsDue(const Running& running) {
    switch (running.Until) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::ScaledTime: return Time::Now() >= running.DueTime;
        case Wait::Kind::RealTime: return Time::UnscaledNow() >= running.DueTime;
        case Wait::Kind::FixedStep: return false;
    }
    return false;
}

}  // namespace Engine
