#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Engine {

/// Carries work from any thread to the thread that drains the queue.
class ActionQueue {
public:
    void Enqueue(std::function<void()> action);
    /// Runs actions in order until none is left, those queued meanwhile included. If one throws, the rest stay queued.
    void Drain();
    void Clear();

private:
    std::function<void()> TakeNext();

    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

}  // namespace Engine
