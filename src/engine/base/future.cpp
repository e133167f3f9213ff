/*
 * Keeps the part of a future that does not depend on its value type: a status that leaves Pending
 * once, under the core's mutex, and the continuations waiting for that. A fault that nobody has
 * observed when its core is destroyed goes to one process-wide handler.
 */
#include "engine/base/future.h"

namespace Engine {
namespace {

std::mutex faultHandlerMutex;
std::function<void(const std::string&)> faultHandler;

}  // namespace

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

void SetUnobservedFaultHandler(std::function<void(const std::string&)> handler) {
    const std::lock_guard lock(faultHandlerMutex);
    faultHandler = std::move(handler);
}

namespace Detail {

FutureCore::~FutureCore() {
    if (status != FutureStatus::Faulted || observed) return;
    std::unique_lock lock(faultHandlerMutex);
    // Copied so that the handler runs unlocked: it may set another handler or destroy another
    // faulted future, and either takes this same mutex.
    const auto handler = faultHandler;
    lock.unlock();
    if (handler) handler(MessageOf(error));
}

std::exception_ptr FutureCore::ObserveError() {
    if (status != FutureStatus::Faulted) return nullptr;
    observed = true;
    return error;
}

void FutureCore::ThrowUnlessSucceeded() {
    switch (status.load()) {
        case FutureStatus::Succeeded: return;
        case FutureStatus::Faulted: std::rethrow_exception(ObserveError());
        case FutureStatus::Cancelled: throw CancelledError();
        case FutureStatus::Pending: throw std::logic_error("The future has not completed yet.");
    }
}

bool FutureCore::Complete(FutureStatus outcome, std::exception_ptr fault, const std::function<void()>& storeValue) {
    std::vector<std::function<void()>> waiting;
    {
        const std::lock_guard lock(mutex);
        if (status != FutureStatus::Pending) return false;
        // Runs while the status is still Pending. If storing the value throws, the future stays
        // open, and `Then` can still complete it with that error.
        if (storeValue) storeValue();
        error = std::move(fault);
        // Set after the value and the error, because readers check the status without the mutex
        // and then use both.
        status = outcome;
        waiting.swap(continuations);
    }
    // Runs outside the mutex, so a continuation may call `WhenComplete` on this same core.
    for (auto& continuation : waiting) continuation();
    return true;
}

void FutureCore::WhenComplete(std::function<void()> continuation) {
    {
        const std::lock_guard lock(mutex);
        if (status == FutureStatus::Pending) {
            continuations.push_back(std::move(continuation));
            return;
        }
    }
    continuation();
}

}  // namespace Detail
}  // namespace Engine
