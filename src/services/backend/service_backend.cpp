/*
 * Carries out the game's online operations as named requests over one connection, and turns the
 * answers into game types or failures. Most operations build a request and hand it to Send with a
 * reader; the future gives what the reader returns, or fails with what it throws, often by way of
 * Fail or FailRetryable. Update pumps the connection, the queued tasks and analytics, so waiting
 * operations depend on it being called. Login takes a longer path, through analytics and then a
 * queued task. The account answer also renews the clock offset that BackendTime reads from this
 * object.
 */
#include "services/backend/service_backend.h"

#include "core/global_game_constants.h"
#include "core/logging/logger.h"
#include "core/util/format.h"
#include "engine/base/crypto.h"
#include "engine/base/settings.h"
#include "race/battle_result.h"
#include "sdk/backend/backend_connection.h"
#include "sdk/backend/backend_message.h"
#include "sdk/store/store_product.h"
#include "services/backend/backend_error.h"
#include "services/backend/backend_time.h"
#include "services/store/iap_google_purchase_data.h"
#include "services/wire/answers.h"
#include "services/wire/requests.h"
#include "track/track_meta_data.h"

namespace Brimvale {
namespace {

using Engine::Future;
using Engine::Json;
using Sdk::BackendAnswer;
namespace RequestName = Sdk::RequestName;

Sdk::BackendRequest Request(const char* name, Json data = Json::object(),
                            int timeoutMS = ServiceBackend::ResponseTimeoutMS) {
    Sdk::BackendRequest request{.Name = name, .TimeoutMS = timeoutMS};
    request.Data = std::move(data);
    return request;
}

// The ID is made once and then stored, so that later logins authenticate as the same device. An
// empty stored value counts as none and is replaced.
std::string DeviceId() {
    Engine::Settings& settings = Engine::Settings::Shared();
    std::string id = settings.GetString(ServiceBackend::kDeviceIdKey).value_or("");
    if (id.empty()) {
        id = Engine::NewGuid();
        settings.SetString(ServiceBackend::kDeviceIdKey, id);
    }
    return id;
}

/// Passes a fault or a cancellation on to a promise. False when the future succeeded.
template <typename T, typename U>
bool ForwardFailure(const Future<T>& done, const Engine::Promise<U>& promise) {
    if (done.IsCancelled()) promise.Cancel();
    if (done.IsFaulted()) promise.SetError(done.Error());
    // On true the caller has to stop, because there is no value to read from the future.
    return !done.Succeeded();
}

}  // namespace

ServiceBackend::ServiceBackend(ILogger& logger, Sdk::BackendConnection& connection, Sdk::AnalyticsKits& kits)
    : logger(logger), connection(connection), analytics(logger, kits) {}

ServiceBackend::~ServiceBackend() {
    // Readers hold a pointer to this object, so the connection is told to abandon them first,
    // while the members still exist.
    connection.Abandon();
    // Clears only this object's own registration; another backend that was set in the meantime
    // stays.
    if (BackendTime::Backend() == this) BackendTime::SetBackend(nullptr);
}

// Bridges the connection's callback to a future. The callback only stores the answer, and read
// runs in the continuation, where an exception fails the returned future and a CancelledError
// cancels it. An answer with errors is stored as a value too, so done.Value() needs no check here,
// and testing HasErrors is left to the reader.
template <typename Reader>
auto ServiceBackend::Send(Sdk::BackendRequest request, Reader read) {
    const Engine::Promise<BackendAnswer> answered;
    connection.Send(std::move(request), [answered](const BackendAnswer& answer) { answered.SetValue(answer); });
    return answered.GetFuture().Then(
        [read = std::move(read)](const Future<BackendAnswer>& done) { return read(done.Value()); });
}

// For callers that need only a yes or no: errors of every kind give false, and the reader neither
// throws nor logs.
Future<bool> ServiceBackend::SendEvent(const char* key, Json data) {
    return Send(Request(key, std::move(data)), [](const BackendAnswer& answer) { return !answer.HasErrors(); });
}

// Always throws, so the code after a call runs only for an answer without errors. A refusal keeps
// the server's sentence as its text. Other failures keep their kind, code and host, but take the
// text of fault in place of the sentence.
void ServiceBackend::Fail(const BackendAnswer& answer, const std::string& logged, const std::string& fault) {
    BackendError error = BackendError::FromAnswer(answer);
    if (error.ErrorKind == BackendError::Kind::Refused) {
        logger.LogWarning(logged + " The server refused: " + error.what());
        throw error;
    }
    logger.LogError(logged);
    throw BackendError(error.ErrorKind, error.Code(), fault, error.Host());
}

// Always throws, in one of two forms that callers tell apart. A lost connection or a failure
// inside the server becomes a CancelledError, which invites a retry. A refusal, an untrusted
// certificate or an insecure address is thrown as the BackendError itself.
void ServiceBackend::FailRetryable(const BackendAnswer& answer, const std::string& logged) {
    const BackendError error = BackendError::FromAnswer(answer);
    if (error.ErrorKind == BackendError::Kind::Refused) {
        logger.LogWarning(logged);
        throw error;
    }
    logger.LogError(logged);
    if (error.RetryCanHelp()) throw Engine::CancelledError();
    throw error;
}

void ServiceBackend::Update() {
    // Answers come first, so that a task queued while they are delivered runs in the same call. A
    // task queued while analytics updates waits for the next call.
    connection.Update();
    taskDelegates.Drain();
    analytics.Update();
}

void ServiceBackend::OnApplicationPaused(bool pauseStatus) {
    analytics.OnApplicationPaused(pauseStatus);
}

std::optional<std::string> ServiceBackend::UserId() const {
    return Engine::Settings::Shared().GetString(kUserIdKey);
}

Future<std::shared_ptr<const GlobalGameConstants>> ServiceBackend::Login(const std::optional<std::string>& playerName) {
    logger.LogInfo("Logging into GameSparks...");
    // One promise spans two waits, because Authenticate starts only after analytics has reported
    // back. If analytics fails, is cancelled or gives false, the promise ends there and no
    // authentication request is sent.
    const LoginPromise promise;
    analytics.Initialize().Then([this, playerName, promise](const Future<bool>& ready) {
        // Queued rather than run in place, so that authentication starts from Update, at whatever
        // moment analytics completes.
        taskDelegates.Enqueue([this, playerName, promise, ready] {
            if (ForwardFailure(ready, promise)) return;
            if (ready.Value()) {
                Authenticate(playerName, promise);
            } else {
                promise.SetError("Unknown error");
            }
        });
    });
    return promise.GetFuture();
}

void ServiceBackend::Authenticate(const std::optional<std::string>& playerName, const LoginPromise& promise) {
    const auto read = [this](const BackendAnswer& answer) {
        // Reported before Fail can throw, so that failed logins are reported too.
        analytics.SendAnalyticsLogin(!answer.HasErrors());
        if (answer.HasErrors())
            Fail(answer, "Error while authenticating device.", "Error while authenticating device.");
        logger.LogInfo("Device has been successfully authenticated.");

        auto constants = Wire::ReadGameConstants(answer.ScriptData());
        if (constants) {
            int& cap = analytics.Errors.MaxErrorsPerMinute;
            // cap refers to the analytics limit itself, so the assignment takes effect there. An
            // answer without a number keeps the present limit.
            cap = answer.ScriptData()["globalGameConstants"]["analyticsMaxErrorsPerMinute"].Int32().value_or(cap);
            logger.LogInfo("Received global game configuration variables from GameSparks. Required game version is " +
                           constants->RequiredGameVersion);
        } else {
            // The login still succeeds here, with null as its value.
            logger.LogError("Did not receive global game configuration variables from GameSparks!");
        }
        Engine::Settings::Shared().SetString(kUserIdKey, answer.Fields()["userId"].Text().value_or(""));
        return constants;
    };
    Send(Request(RequestName::kAuthenticate, Wire::AuthenticationData(DeviceId(), playerName), LongResponseTimeoutMS),
         read)
        .Then([promise](const auto& done) {
            // What the reader threw arrives as a failed future, and has to be passed to the
            // promise whose future Login gave out.
            if (!ForwardFailure(done, promise)) promise.SetValue(done.Value());
        });
}

Future<std::shared_ptr<PlayerAccountDetails>> ServiceBackend::GetPlayerAccountDetails() {
    logger.LogInfo("Getting player account details from GameSparks...");
    return Send(Request(RequestName::kAccountDetails), [this](const BackendAnswer& answer) {
        if (answer.HasErrors()) {
            Fail(answer, "Error while requesting player account details: " + answer.JsonText(),
                 "Unknown error while requesting player account details: " + answer.JsonText());
        }
        // Without a stamp in the answer, the offset learned earlier stays in force.
        if (const auto stamp = answer.ScriptData()["timeStamp"].Int64()) SetTimeOffset(*stamp);
        return Wire::ReadAccount(answer.Fields());
    });
}

void ServiceBackend::SetTimeOffset(int64_t backendTimestamp) {
    steadyTimeOffsetTicks = BackendTime::SteadyOffsetTicksFor(backendTimestamp);
}

int64_t ServiceBackend::BackendTimeOffsetTicks() const {
    // Read once, so that the comparison and the conversion use the same value even if an account
    // answer replaces it in between.
    const int64_t steady = steadyTimeOffsetTicks;
    // kNoTimeOffset means that no stamp has been taken yet, and leaves the local clock
    // uncorrected. Otherwise the result is worked out anew on each call, because it depends on
    // what the local clock reads at that moment.
    return steady == kNoTimeOffset ? 0 : BackendTime::OffsetTicksFromSteady(steady);
}

Future<std::vector<TrackMetaData>> ServiceBackend::GetTracksList() {
    logger.LogInfo("Requesting track metadata list from GameSparks...");
    return Send(Request("LISTTRACKS"), [this](const BackendAnswer& answer) {
        if (answer.HasErrors())
            Fail(answer, "Error while retrieving tracks list.", "Unknown error while requesting tracks list.");
        return Wire::ReadTracks(answer.ScriptData(), logger);
    });
}

Future<VirtualGoodList> ServiceBackend::GetVirtualGoodsList() {
    logger.LogInfo("Requesting virtual goods list from GameSparks...");
    return Send(Request(RequestName::kListVirtualGoods), [this](const BackendAnswer& answer) {
        if (answer.HasErrors())
            Fail(answer, "Error while requesting virtual goods list.",
                 "Unknown error while requesting virtual goods list.");
        return Wire::ReadCatalogue(answer.Fields());
    });
}

Future<std::shared_ptr<const Leaderboard>> ServiceBackend::GetGlobalPlayerLeaderboard() {
    logger.LogInfo("Requesting global player leaderboard data...");
    return Send(Request("GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA"), [this](const BackendAnswer& answer) {
        if (!answer.HasErrors()) return Wire::ReadLeaderboard(answer.ScriptData());
        const std::string logged = "Global Player Leaderboard request failed. " + answer.JsonText();
        // The kind decides only the level of the log entry. Nothing is thrown, so a refusal and a
        // time-out both give null.
        BackendError::FromAnswer(answer).ErrorKind == BackendError::Kind::Refused ? logger.LogWarning(logged)
                                                                                  : logger.LogError(logged);
        return std::shared_ptr<const Leaderboard>();
    });
}

// Has three outcomes: true when the purchase was made, a thrown error when the server refused, and
// false for other failures, such as a time-out.
Future<bool> ServiceBackend::BuyVirtualGood(const VirtualGood& virtualGood, int64_t quantity) {
    logger.LogInfo(Format("Buying virtual good \"{0}\".", virtualGood.shortCode));
    Sdk::BackendRequest request = Request(RequestName::kBuyVirtualGood, Wire::PurchaseData(virtualGood, quantity));
    request.Durable = true;
    // The good is captured by value, because the reader runs later, when the caller's reference
    // may no longer be valid.
    return Send(std::move(request), [this, virtualGood, quantity](const BackendAnswer& answer) {
        // Reported before the refusal is thrown, so that failed purchases are reported too. A
        // missing currency name becomes UNDEFINED and a missing amount 0.
        analytics.ReportPurchase(!answer.HasErrors(), virtualGood, quantity,
                                 answer.Fields()["currencyShortCode"].Text().value_or("UNDEFINED"),
                                 answer.Fields()["currencyConsumed"].Int64().value_or(0));
        // The player is told why the server said no; a purchase that got no answer may yet have been made.
        if (answer.HasErrors() && BackendError::FromAnswer(answer).ErrorKind == BackendError::Kind::Refused)
            Fail(answer, Format("Buying virtual good \"{0}\" failed.", virtualGood.shortCode), "");
        return !answer.HasErrors();
    });
}

Future<std::shared_ptr<StartBattleResponse>> ServiceBackend::StartBattle(const std::string& trackID,
                                                                         TrackType trackType,
                                                                         const std::string& vehicleShortCode,
                                                                         int carLevel, const VirtualGoods& cost) {
    logger.LogInfo("Starting battle...");
    auto request = Request("STARTBATTLE", Wire::StartBattleData(trackID, vehicleShortCode, carLevel, cost),
                           BeginBattleResponseTimeoutMS);
    return Send(std::move(request), [this, trackID, trackType, cost](const BackendAnswer& answer) {
        // Both outcomes are reported, so this has to come before FailRetryable leaves the reader.
        analytics.ReportBattleStart(!answer.HasErrors(), trackID, trackType, cost);
        if (answer.HasErrors()) FailRetryable(answer, "Battle start failed. " + answer.JsonText());
        auto response = Wire::ReadBattleStart(answer.ScriptData(), trackID, logger);
        logger.LogInfo("Battle start successful.");
        return response;
    });
}

// Sends up to two requests but returns the future of the first. An error of the ghost request
// reaches only the log and does not change the outcome of the battle result.
Future<std::shared_ptr<BattleResultResponse>> ServiceBackend::SendBattleResult(const BattleResult& result) {
    logger.LogInfo("Sending battle result...");
    auto future =
        Send(Request("BATTLERESULT", Wire::BattleResultData(result)), [this, result](const BackendAnswer& answer) {
            if (answer.HasErrors()) {
                analytics.ReportBattleResult(false, result, {});
                FailRetryable(answer, "BattleResult response failed. " + answer.JsonText());
            }
            auto response = Wire::ReadBattleResult(answer.ScriptData());
            analytics.ReportBattleResult(true, result, response->BattleReward);
            return response;
        });
    // A result with no positive time, such as a TimeMS of 0, sends no ghost. Otherwise the ghost
    // follows at once, without waiting to hear whether the result was accepted.
    if (result.TimeMS > 0) {
        connection.Send(Request("BATTLEGHOSTRESULT", Wire::GhostData(result)), [this](const BackendAnswer& answer) {
            if (answer.HasErrors()) logger.LogError("Error while sending ghost data.");
        });
    }
    return future;
}

// Uses Fail and not FailRetryable, so a time-out arrives here as a fault, where the battle calls
// would cancel.
Future<RewardCardTaskCompletion> ServiceBackend::RewardCardTaskCompleted(const std::string& rcShortCode, int taskIndex,
                                                                         int action) {
    logger.LogInfo("Requesting reward card task completion...");
    const Json data = {{"REWARDCARD", rcShortCode}, {"TASKINDEX", taskIndex}, {"ACTION", action}};
    return Send(Request("REWARDCARDTASKCOMPLETED", data), [this](const BackendAnswer& answer) {
        if (answer.HasErrors())
            Fail(answer, "Error while requesting reward card task completion.",
                 "Unknown error while requesting reward card task completion.");
        return Wire::ReadTaskCompletion(answer.ScriptData());
    });
}

Future<std::optional<VirtualGoods>> ServiceBackend::RewardCardCollectReward(const std::string& rcShortCode,
                                                                            int taskIndex) {
    logger.LogInfo("Requesting collect reward for reward card...");
    const Json data = {{"REWARDCARD", rcShortCode}, {"TASKINDEX", taskIndex}};
    return Send(Request("REWARDCARDCOLLECTREWARD", data), [this](const BackendAnswer& answer) {
        if (answer.HasErrors())
            Fail(answer, "Error while requesting reward card task reward collect.",
                 "Unknown error while requesting reward card task reward collect.");
        return Wire::ReadCollectedReward(answer.ScriptData());
    });
}

Future<bool> ServiceBackend::StartUnlockingTimedRewardChest(int slot) {
    // Whatever data the answer carries is dropped; SendEvent keeps only whether there were errors.
    return SendEvent("STARTUNLOCKINGREWARDCHEST", {{"SLOT", slot}});
}

Future<bool> ServiceBackend::OpenTimedRewardChest(int slot) {
    return SendEvent("OPENREWARDCHEST", {{"SLOT", slot}});
}

Future<bool> ServiceBackend::AcknowledgeSeenLastOpenedRewardChestItems() {
    return SendEvent("CLEARLASTOPENEDREWARDCHEST", Json::object());
}

Future<bool> ServiceBackend::DeletePlayer() {
    logger.LogInfo("Deleting current player from GameSparks...");
    return Send(Request("DELETEPLAYER"), [this](const BackendAnswer& answer) {
        analytics.ReportPlayerDeleted(!answer.HasErrors());
        // The key is deleted and the connection reset whether or not the server agreed. The stored
        // device ID stays, so the next login sends the same one.
        Engine::Settings::Shared().DeleteKey(kUserIdKey);
        connection.Reset();
        return !answer.HasErrors();
    });
}

Future<bool> ServiceBackend::SendRacingRewardOfferAccepted() {
    return SendEvent("RACINGREWARDOFFERACCEPTED", Json::object());
}

Future<bool> ServiceBackend::SendErrors(const std::string& errorLog) {
    return SendEvent("ERRORLOG", Wire::ErrorLogData(errorLog));
}

// Can fail in two places, with the same prefix on the message: at once, with nothing sent, when
// reading the receipt throws a runtime_error, and later from the reader, when the answer has
// errors. The reader gives true or throws, never false.
Future<bool> ServiceBackend::IAPVirtualGoodPurchaseValidation(const Sdk::StoreProduct& product) {
    const std::string failed = "Failed to purchase a product: ";
    Sdk::BackendRequest request{.Name = RequestName::kValidateReceipt, .Durable = true};
    try {
        const IAPGooglePurchaseData purchase(product.Receipt);
        request.Data = {{"signature", purchase.inAppDataSignature}, {"signedData", purchase.inAppPurchaseData}};
    } catch (const std::runtime_error& malformed) {
        return Future<bool>::FromError(failed + malformed.what());
    }
    // The product itself is not captured, because what the request needs from its receipt is
    // already in request.Data.
    return Send(std::move(request), [this, failed](const BackendAnswer& answer) {
        if (!answer.HasErrors()) return true;
        // The store's own form of failure, which names the server's code, stands here for a refusal too.
        const BackendError error = BackendError::FromAnswer(answer);
        error.ErrorKind == BackendError::Kind::Refused ? logger.LogWarning(answer.ErrorsText())
                                                       : logger.LogError(answer.ErrorsText());
        throw BackendError(error.ErrorKind, error.Code(), failed + answer.ErrorsText(), error.Host());
    });
}

}  // namespace Brimvale
