/*
 * Steps a sequence and those it awaits as a stack, innermost first.
 */
#include "engine/scene/coroutine.h"

namespace Engine {

bool Coroutine::Advance() {
    promise_type& promise = handle.promise();
    while (!handle.done()) {
        // The outer body resumes only once the nested one has ended; if it then awaits another,
        // the loop starts that in the same call.
        if (promise.Nested && promise.Nested->Advance()) return true;
        promise.Nested.reset();
        handle.resume();
        if (promise.Error) std::rethrow_exception(std::exchange(promise.Error, nullptr));
        if (!promise.Nested) break;
    }
    return !handle.done();
}

Wait Coroutine::Waiting() const {
    const promise_type& promise = handle.promise();
    return promise.Nested ? promise.Nested->Waiting() : promise.Waiting;
}

}  // namespace Engine
