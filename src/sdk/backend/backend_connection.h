#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/backend/backend_host.h"

namespace Sdk {

class BackendAnswer;
struct BackendRequest;

enum class Pacing {
    Background,  ///< A worker thread talks to the backend, and no frame waits for it.
    Lockstep,    ///< Update itself does, so every answer takes exactly one frame and a run is repeatable.
};

enum class InjectedFailure {
    Refuse,       ///< Fails without reaching the backend.
    LoseRequest,  ///< Times out without reaching the backend.
    LoseAnswer,   ///< The backend carries it out, but the request times out.
    DiskFull,     ///< Fails as it would when the backend's disk is full.
};

/// The client's end of the backend protocol. Requests leave one at a time in the order sent, and each is answered
/// exactly once, from a later Update. It keeps the session that a sign-in opens, and when the backend has ended it,
/// signs in again as before and sends the turned-down request once more. For the main thread only.
class BackendConnection {
public:
    using Callback = std::function<void(const BackendAnswer&)>;

    static constexpr int kDefaultTimeoutMS = 15000;

    BackendConnection(std::unique_ptr<ITransport> transport, Pacing pacing);

    /// Requests already sent still leave, so that quitting loses no result, but nobody hears their answers.
    ~BackendConnection();

    void Send(BackendRequest request, Callback callback);

    /// Calls back for the requests that have been answered or have run out of time.
    void Update();

    /// Forgets the session, and signs in again only when asked to.
    void Reset();

    /// Drops the callbacks of all outstanding requests, for a user that is about to be destroyed.
    void Abandon();

    bool IsIdle() const { return outstanding.empty(); }

    /// The error code of the last answer that had errors, such as ErrorCode::kDiskFull; empty before the first.
    const std::string& LastErrorCode() const { return lastErrorCode; }

    /// Makes the next request of that name fail. Repeated calls affect successive requests.
    void FailNext(std::string requestName, InjectedFailure failure);

private:
    struct Call;

    std::optional<InjectedFailure> TakeInjectedFailure(const std::string& requestName);
    void Dispatch(const std::shared_ptr<Call>& call);
    void OpenSession(const Call& signIn, const BackendAnswer& answer);
    /// True when the call waits for a new session instead, which it asks for unless that is already under way.
    bool RenewSession(const std::shared_ptr<Call>& call, const BackendAnswer& answer);
    std::optional<BackendAnswer> TakeOutcome(Call& call);
    bool ExchangeNext();
    void Work();

    std::unique_ptr<ITransport> transport;
    std::string session;
    std::string signIn;  ///< The data that the last sign-in sent, as text, so that it can be sent again.
    bool renewing = false;
    std::string lastErrorCode;
    std::vector<std::shared_ptr<Call>> outstanding;
    std::vector<std::pair<std::string, InjectedFailure>> injectedFailures;

    std::mutex mutex;  ///< Guards the outbox, the answers of calls and `closing`.
    std::condition_variable wake;
    std::deque<std::shared_ptr<Call>> outbox;
    bool closing = false;
    std::thread worker;
};

}  // namespace Sdk
