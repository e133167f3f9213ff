/*
 * A mutex-guarded, first-in, first-out list of callbacks, which run outside the lock so that they
 * may enqueue more.
 */
#include "engine/base/action_queue.h"

namespace Engine {

void ActionQueue::Enqueue(std::function<void()> action) {
    // An empty function would look like `TakeNext`'s sign for an empty queue and end a drain
    // early.
    if (!action) return;
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

void ActionQueue::Drain() {
    while (const auto action = TakeNext()) action();
}

void ActionQueue::Clear() {
    while (TakeNext()) {
    }
}

std::function<void()> ActionQueue::TakeNext() {
    const std::lock_guard lock(mutex);
    if (actions.empty()) return nullptr;
    auto action = std::move(actions.front());
    actions.pop_front();
    return action;
}

}  // namespace Engine
