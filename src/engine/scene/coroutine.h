#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

/// What a timed sequence is waiting for. Every wait lasts at least until the next frame or fixed step.
struct Wait : std::suspend_always {
    enum class Kind { Frame, ScaledTime, RealTime, FixedStep };
    Kind Until = Kind::Frame;
    float Seconds = 0;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitForSeconds(float seconds) {
    return {{}, Wait::Kind::ScaledTime, seconds};
}
inline Wait WaitForSecondsRealtime(float seconds) {
    return {{}, Wait::Kind::RealTime, seconds};
}
inline Wait WaitForFixedUpdate() {
    return {{}, Wait::Kind::FixedStep};
}

/// A timed sequence: a function that can `co_await` a `Wait`, or another sequence. `Component::StartCoroutine` runs it.
///
/// It outlives the call that made it, so take parameters by value and never write one as a capturing lambda.
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        Wait Waiting;
        std::unique_ptr<Coroutine> Nested;
        std::exception_ptr Error;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) {
            Waiting = wait;
            return {};
        }
        std::suspend_always await_transform(Coroutine nested) {
            Nested = std::make_unique<Coroutine>(std::move(nested));
            return {};
        }
    };

    Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine() {
        if (handle) handle.destroy();
    }

    /// Runs up to the next wait, and throws what the sequence throws. False once it has ended.
    bool Advance();
    Wait Waiting() const;

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Coroutine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a started sequence, to stop it.
enum class CoroutineId : long { None };

}  // namespace Engine
