#pragma once

#include <memory>
#include <utility>

#include "engine/base/action_queue.h"
#include "engine/base/future.h"

namespace Brimvale {

/// Brings the outcomes of futures to the main thread, between ticks. Outcomes that arrive after the queue is gone are
/// dropped, so a continuation may capture anything that lives as long as the queue.
class MainThreadQueue {
public:
    /// Like `future.Then(continuation)`, but the continuation runs in the next Drain after the future has completed.
    template <typename T, typename F>
    auto Then(const Engine::Future<T>& future, F continuation) {
        const Engine::Promise<Engine::Future<T>> handOver;
        future.Then([queue = std::weak_ptr(actions), handOver](const Engine::Future<T>& done) {
            if (const auto alive = queue.lock()) alive->Enqueue([handOver, done] { handOver.SetValue(done); });
        });
        return handOver.GetFuture().Then([continuation = std::move(continuation)](const auto& arrived) mutable {
            return continuation(arrived.Value());
        });
    }

    void Drain() { actions->Drain(); }

private:
    std::shared_ptr<Engine::ActionQueue> actions = std::make_shared<Engine::ActionQueue>();
};

}  // namespace Brimvale
