/*
 * Carries requests to the backend one at a time and returns their answers through callbacks, which
 * run inside Update. Send files a call under `outstanding`, and Dispatch puts it into the outbox,
 * at once or when a session is there. ExchangeNext takes it from there, on the worker thread or
 * within Update, and leaves the answer in the call for Update to collect. The mutex guards the
 * outbox, the answers and `closing`. The worker does not touch `outstanding` or the session, so
 * these need no lock but must stay on the thread that calls Send and Update.
 */
#include "sdk/backend/backend_connection.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "sdk/backend/backend_message.h"

namespace Sdk {

struct BackendConnection::Call {
    BackendRequest Request;
    Callback OnAnswer;
    double Deadline = std::numeric_limits<double>::infinity();  ///< Steady seconds.
    bool AwaitsSession = false;
    bool LosesAnswer = false;
    bool Renewed = false;  ///< Was turned down for want of a session, and waits for or went with a new one.
    std::string Session;   ///< The one it was sent with.
    std::string Text;      ///< As it travels.
    std::optional<BackendAnswer> Answer;

    double TimeoutSeconds() const { return Request.TimeoutMS.value_or(kDefaultTimeoutMS) / 1000.0; }
    // Can only bring the deadline forward. A call with a limit of 2000 ms, sent at second 10 and
    // dispatched at 11, keeps 12 and does not get 13.
    void StartTimer() { Deadline = std::min(Deadline, Engine::Clock().SteadySeconds() + TimeoutSeconds()); }
};

BackendConnection::BackendConnection(std::unique_ptr<ITransport> transport, Pacing pacing)
    : transport(std::move(transport)) {
    if (pacing == Pacing::Background) worker = std::thread([this] { Work(); });
}

BackendConnection::~BackendConnection() {
    {
        // Set under the mutex, so that the worker cannot miss it between testing its condition and
        // falling asleep.
        const std::lock_guard lock(mutex);
        closing = true;
    }
    wake.notify_one();
    if (worker.joinable()) worker.join();
    // Requests still queued go out from this thread, after the worker has ended. Their callbacks
    // do not run, because only Update calls them.
    while (ExchangeNext()) {
    }
}

void BackendConnection::Send(BackendRequest request, Callback callback) {
    const auto call = outstanding.emplace_back(std::make_shared<Call>());
    call->Request = std::move(request);
    call->OnAnswer = std::move(callback);
    const bool isSignIn = call->Request.Name == RequestName::kAuthenticate;
    // Durable requests wait for a first sign-in, and during a renewal everything but a sign-in
    // waits. Other requests go out even without a session.
    call->AwaitsSession = (call->Request.Durable && session.empty()) || (renewing && !isSignIn);
    // A limit set by the caller also covers the wait for a session. The default limit starts only
    // in Dispatch.
    if (call->Request.TimeoutMS) call->StartTimer();
    if (!call->AwaitsSession) Dispatch(call);
}

void BackendConnection::Update() {
    if (!worker.joinable()) {
        while (ExchangeNext()) {
        }
    }
    // Callbacks may send, so this walks a copy; what they send is for a later update.
    for (const auto& call : std::vector(outstanding)) {
        const auto answer = TakeOutcome(*call);
        // A call that RenewSession takes over stays outstanding, and its callback hears nothing of
        // the refusal yet.
        if (!answer || RenewSession(call, *answer)) continue;
        std::erase(outstanding, call);
        if (answer->HasErrors()) lastErrorCode = answer->ErrorCode();
        // Comes before the callback, so that the callback finds the new session in place.
        if (call->Request.Name == RequestName::kAuthenticate && !answer->HasErrors()) OpenSession(*call, *answer);
        if (const Callback callback = std::exchange(call->OnAnswer, nullptr)) callback(*answer);
    }
}

void BackendConnection::Reset() {
    session.clear();
    // Without stored sign-in data RenewSession declines, so a refusal goes to the caller until the
    // next successful sign-in.
    signIn.clear();
}

void BackendConnection::Abandon() {
    for (const auto& call : outstanding) call->OnAnswer = nullptr;
}

void BackendConnection::FailNext(std::string requestName, InjectedFailure failure) {
    injectedFailures.emplace_back(std::move(requestName), failure);
}

// Takes the oldest entry of that name and removes it, so each entry spoils one dispatch.
std::optional<InjectedFailure> BackendConnection::TakeInjectedFailure(const std::string& requestName) {
    const auto entry = std::ranges::find_if(injectedFailures, [&](const auto& e) { return e.first == requestName; });
    if (entry == injectedFailures.end()) return std::nullopt;
    const InjectedFailure failure = entry->second;
    injectedFailures.erase(entry);
    return failure;
}

void BackendConnection::Dispatch(const std::shared_ptr<Call>& call) {
    call->AwaitsSession = false;
    call->StartTimer();
    const auto failure = TakeInjectedFailure(call->Request.Name);
    if (failure == InjectedFailure::Refuse)
        call->Answer = BackendAnswer::Failure(ErrorCode::kNotSent, "The request could not be sent.");
    if (failure == InjectedFailure::DiskFull)
        call->Answer = BackendAnswer::Failure(ErrorCode::kDiskFull, "The backend's disk is full.");
    // A lost request gets no answer here and ends by its deadline, while the other two are
    // answered already.
    if (failure == InjectedFailure::Refuse || failure == InjectedFailure::LoseRequest ||
        failure == InjectedFailure::DiskFull)
        return;

    call->LosesAnswer = failure == InjectedFailure::LoseAnswer;
    // Remembered so that RenewSession can tell whether the session has changed since.
    call->Session = session;
    call->Text = Engine::ToText({{"request", call->Request.Name}, {"session", session}, {"data", call->Request.Data}});
    const std::lock_guard lock(mutex);
    outbox.push_back(call);
    wake.notify_one();
}

void BackendConnection::OpenSession(const Call& signInCall, const BackendAnswer& answer) {
    session = answer.Fields()["session"].Text().value_or("");
    // A name given at the first sign-in is not given again.
    Engine::Json data = signInCall.Request.Data;
    if (data.is_object()) data.erase("displayName");
    signIn = Engine::ToText(data);
    for (const auto& call : std::vector(outstanding)) {
        if (call->AwaitsSession) Dispatch(call);
    }
}

// A request turned down for want of a session was not carried out, so sending it again cannot do anything twice.
bool BackendConnection::RenewSession(const std::shared_ptr<Call>& call, const BackendAnswer& answer) {
    // Each call is renewed once at most, so a second refusal reaches the caller instead of
    // starting a loop.
    if (answer.ErrorCode() != ErrorCode::kNoSession || call->Renewed || signIn.empty()) return false;
    if (call->Request.Name == RequestName::kAuthenticate) return false;
    call->Renewed = true;
    // The time spent on the refused attempt does not count. StartTimer could not extend the old
    // deadline, so it is lifted first.
    call->Deadline = std::numeric_limits<double>::infinity();
    if (call->Request.TimeoutMS) call->StartTimer();
    // If A and B both went out with session 1 and A's refusal has led to session 2, B's later
    // refusal finds the sessions different and B is sent again without another sign-in.
    if (call->Session != session && !renewing) {
        Dispatch(call);  // Another request has renewed it meanwhile.
        return true;
    }
    call->AwaitsSession = true;
    // Calls refused during a renewal join the sign-in that is already under way.
    if (renewing) return true;

    Engine::Log::Info("The session has ended, so the client signs in again.");
    BackendRequest again{.Name = RequestName::kAuthenticate};
    again.Data = Engine::ParseJson(signIn);
    Send(std::move(again), [this, refusal = answer](const BackendAnswer& renewal) {
        renewing = false;
        // After a success OpenSession has already dispatched the waiting calls, before this
        // callback runs.
        if (!renewal.HasErrors()) return;
        // The requests that were turned down get their refusal, those held back meanwhile leave as they are, and
        // durable ones wait on for a sign-in.
        for (const auto& waiting : std::vector(outstanding)) {
            if (!waiting->AwaitsSession || (waiting->Request.Durable && session.empty())) continue;
            if (!waiting->Renewed) {
                Dispatch(waiting);
                continue;
            }
            waiting->AwaitsSession = false;
            const std::lock_guard lock(mutex);
            // Update hands this out as an ordinary answer, since `Renewed` keeps RenewSession from
            // taking the call again.
            waiting->Answer = refusal;
        }
    });
    renewing = true;
    return true;
}

std::optional<BackendAnswer> BackendConnection::TakeOutcome(Call& call) {
    const std::lock_guard lock(mutex);
    // An answer that has arrived counts even if the deadline has passed since.
    if (call.Answer) return std::exchange(call.Answer, std::nullopt);
    if (Engine::Clock().SteadySeconds() < call.Deadline) return std::nullopt;

    // A request reported as failed must not leave afterwards.
    std::erase_if(outbox, [&](const auto& waiting) { return waiting.get() == &call; });
    return BackendAnswer::Failure(ErrorCode::kTimeout, "No answer came in time.");
}

bool BackendConnection::ExchangeNext() {
    std::unique_lock lock(mutex);
    if (outbox.empty()) return false;
    const auto call = std::move(outbox.front());
    outbox.pop_front();
    // The exchange may take seconds, and Send and Update must not wait for it. The shared pointer
    // keeps the call alive if it times out meanwhile.
    lock.unlock();

    std::optional<BackendAnswer> answer;
    try {
        answer = BackendAnswer::FromText(transport->Exchange(call->Text, call->TimeoutSeconds()));
        lock.lock();
    } catch (const TransportError& error) {
        answer = BackendAnswer::Failure(error.Code, error.what(), error.Host);
        lock.lock();
        if (closing) outbox.clear();
    } catch (const std::exception& error) {
        answer = BackendAnswer::Failure(ErrorCode::kUnreachable, error.what());
        lock.lock();
        if (closing) outbox.clear();  // Quitting does not wait out one time-out after another.
    }
    // A lost answer was still carried out by the backend, but the call ends in a time-out.
    if (!call->LosesAnswer) call->Answer = std::move(answer);
    return true;
}

void BackendConnection::Work() {
    while (true) {
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return closing || !outbox.empty(); });
            // Leaves the rest of the outbox to the destructor.
            if (closing) return;
        }
        // Stands outside the block above, because it locks the same mutex. If a time-out has
        // emptied the outbox in between, it returns and the loop waits again.
        ExchangeNext();
    }
}

}  // namespace Sdk
