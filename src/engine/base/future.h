#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

enum class FutureStatus { Pending, Succeeded, Faulted, Cancelled };

/// Thrown by `Future::Value` of a cancelled future. Thrown from a continuation, it cancels the continuation's future.
struct CancelledError : std::runtime_error {
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

/// The text of an exception; empty for none.
std::string MessageOf(const std::exception_ptr& error);

/// Sets what happens to a fault that nobody looked at before its future went away. Runs on any thread.
void SetUnobservedFaultHandler(std::function<void(const std::string& message)> handler);

namespace Detail {

class FutureCore {
public:
    FutureCore() = default;
    FutureCore(const FutureCore&) = delete;
    FutureCore& operator=(const FutureCore&) = delete;
    ~FutureCore();

    FutureStatus Status() const { return status; }
    std::exception_ptr ObserveError();
    void ThrowUnlessSucceeded();
    /// The first completion wins: it runs `storeValue`, then the continuations.
    bool Complete(FutureStatus outcome, std::exception_ptr fault = {}, const std::function<void()>& storeValue = {});
    void WhenComplete(std::function<void()> continuation);

private:
    std::mutex mutex;
    std::atomic<FutureStatus> status = FutureStatus::Pending;
    std::atomic<bool> observed = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct FutureState : FutureCore {
    std::optional<Stored<T>> Value;
};

}  // namespace Detail

template <class T>
class Promise;

/// The outcome of work that ends later: a value, a fault or a cancellation. Copies share one outcome.
template <class T = void>
class Future {
public:
    /// No work at all: `Valid()` is false and it never completes.
    Future() = default;

    static Future FromValue(Detail::Stored<T> value = {}) {
        Promise<T> promise;
        promise.SetValue(std::move(value));
        return promise.GetFuture();
    }
    static Future FromError(const std::string& message) {
        Promise<T> promise;
        promise.SetError(message);
        return promise.GetFuture();
    }
    static Future Cancelled() {
        Promise<T> promise;
        promise.Cancel();
        return promise.GetFuture();
    }

    bool Valid() const { return state != nullptr; }
    FutureStatus Status() const { return state ? state->Status() : FutureStatus::Pending; }
    bool IsCompleted() const { return Status() != FutureStatus::Pending; }
    bool Succeeded() const { return Status() == FutureStatus::Succeeded; }
    bool IsFaulted() const { return Status() == FutureStatus::Faulted; }
    bool IsCancelled() const { return Status() == FutureStatus::Cancelled; }

    /// Never waits: throws the fault, `CancelledError`, or a logic error while pending.
    const Detail::Stored<T>& Value() const {
        if (!state) throw std::logic_error("The future stands for no work.");
        state->ThrowUnlessSucceeded();
        return *state->Value;
    }

    /// The fault, or none. Reading it counts as observing it.
    std::exception_ptr Error() const { return state ? state->ObserveError() : nullptr; }
    std::string ErrorMessage() const { return MessageOf(Error()); }

    /// Calls `continuation(future)` on any outcome: on the completing thread, or at once when already complete.
    /// The returned future takes what the continuation returns or throws.
    template <class F>
    auto Then(F continuation) const {
        using Result = std::invoke_result_t<F&, const Future&>;
        Promise<Result> next;
        if (!state) return next.GetFuture();
        state->WhenComplete([weak = std::weak_ptr(state), next, continuation = std::move(continuation)]() mutable {
            const Future done(weak.lock());
            try {
                if constexpr (std::is_void_v<Result>) {
                    continuation(done);
                    next.SetValue();
                } else {
                    next.SetValue(continuation(done));
                }
            } catch (const CancelledError&) {
                next.Cancel();
            } catch (...) {
                next.SetError(std::current_exception());
            }
        });
        return next.GetFuture();
    }

private:
    friend class Promise<T>;
    explicit Future(std::shared_ptr<Detail::FutureState<T>> state) : state(std::move(state)) {}

    std::shared_ptr<Detail::FutureState<T>> state;
};

/// The completing side of a future. Copies share it; only the first completion counts and returns true.
template <class T = void>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(state); }

    // Each works on a copy of the pointer, because a continuation may destroy this promise.
    bool SetValue(Detail::Stored<T> value = {}) const {
        const auto kept = state;
        return kept->Complete(FutureStatus::Succeeded, {}, [&] { kept->Value.emplace(std::move(value)); });
    }
    bool SetError(std::exception_ptr error) const {
        const auto kept = state;
        return kept->Complete(FutureStatus::Faulted, std::move(error));
    }
    bool SetError(const std::string& message) const {
        return SetError(std::make_exception_ptr(std::runtime_error(message)));
    }
    bool Cancel() const {
        const auto kept = state;
        return kept->Complete(FutureStatus::Cancelled);
    }

private:
    std::shared_ptr<Detail::FutureState<T>> state = std::make_shared<Detail::FutureState<T>>();
};

}  // namespace Engine
