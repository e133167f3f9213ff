/*
 * Checks events, futures and the action queue without a scene. The cases centre on awkward
 * moments: subscribers that change or destroy an event while it is being sent, outcomes that
 * arrive before or after a continuation, and work queued from several threads.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/action_queue.h"
#include "engine/base/event.h"
#include "engine/base/future.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Event, SurvivesChangesDuringDispatch) {
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    Subscription second;
    Subscription late;
    const Subscription first = event->Subscribe([&](int round) {
        calls += 'a';
        if (round == 1) {
            // The second subscriber is removed before its turn and the late one joins after the
            // round began, so round one records only a.
            second.Reset();
            late = event->Subscribe([&](int) { calls += 'c'; });
        } else {
            // Destroys the event in the middle of its own dispatch. The round still goes on to the
            // late subscriber, which gives aac, and the first token then reports that it has
            // ended.
            event.reset();
        }
    });
    second = event->Subscribe([&](int) { calls += 'b'; });

    (*event)(1);
    EXPECT_EQ(calls, "a");
    (*event)(2);
    EXPECT_EQ(calls, "aac");
    EXPECT_FALSE(first);
}

TEST(Event, ReplacingATokenEndsItsSubscription) {
    Event<> event;
    int calls = 0;
    Subscription token = event.Subscribe([&] { calls += 1; });
    // The old subscription ends with the assignment, so the count is 10 and not 11.
    token = event.Subscribe([&] { calls += 10; });
    event();
    EXPECT_EQ(calls, 10);
    token.Reset();
    EXPECT_TRUE(event.Empty());
}

TEST(Future, FirstOutcomeWinsAndReachesEarlyAndLateContinuations) {
    Promise<int> promise;
    const auto twice = [](const Future<int>& done) { return done.Value() * 2; };
    const Future<int> early = promise.GetFuture().Then(twice);
    EXPECT_FALSE(early.IsCompleted());

    EXPECT_TRUE(promise.SetValue(4));
    EXPECT_FALSE(promise.Cancel());
    EXPECT_EQ(early.Value(), 8);
    EXPECT_EQ(promise.GetFuture().Then(twice).Value(), 8);
}

TEST(Future, FaultsAndCancellationsPassThroughContinuations) {
    // Reading the value of a failed or cancelled future throws, and the continuation's own future
    // takes over that outcome.
    const auto read = [](const Future<int>& done) { done.Value(); };
    EXPECT_EQ(Future<int>::FromError("refused").Then(read).ErrorMessage(), "refused");
    EXPECT_TRUE(Future<int>::Cancelled().Then(read).IsCancelled());
}

TEST(Future, ReportsOnlyFaultsThatNobodyRead) {
    std::vector<std::string> reported;
    SetUnobservedFaultHandler([&](const std::string& message) { reported.push_back(message); });
    Future<>::FromError("seen").ErrorMessage();
    Future<>::FromValue().Then([](const Future<>&) { throw std::runtime_error("unseen"); });
    // The handler refers to a local vector, so it must be removed before the test returns.
    SetUnobservedFaultHandler(nullptr);
    EXPECT_THAT(reported, ElementsAre("unseen"));
}

TEST(ActionQueue, RunsWorkFromOtherThreadsAndKeepsTheRestAfterAThrow) {
    ActionQueue queue;
    int sum = 0;
    queue.Enqueue([] { throw std::runtime_error("broken"); });
    {
        const auto produce = [&] {
            // Each action queues another one, so the count also shows that Drain runs work added
            // while it is draining. Only the draining thread touches sum, so a plain int is
            // enough.
            for (int i = 0; i < 500; ++i) queue.Enqueue([&] { queue.Enqueue([&] { ++sum; }); });
        };
        const std::jthread a(produce);
        const std::jthread b(produce);
    }
    // Leaving the block joined both threads, so their work is already queued behind the action
    // that throws. The second Drain must find all of it.
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    queue.Drain();
    EXPECT_EQ(sum, 1000);
}

}  // namespace
}  // namespace Engine
