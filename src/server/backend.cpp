/*
 * Turns a request's text into an answer's text. Answer wraps Serve and maps each kind of exception
 * to an error answer, while Serve parses the request, finds its route and runs the handler in one
 * storage transaction. For every route but Authenticate, the player is loaded from the session
 * first. One mutex guards the storage, the account limiter and the backup path, and is held from
 * before the transaction until the backup after it is done.
 */
#include "server/backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "engine/base/secret_file.h"
#include "server/operator_log.h"
#include "server/rules/accounts.h"
#include "server/rules/cards.h"
#include "server/rules/chests.h"
#include "server/rules/elapsed_time.h"
#include "server/rules/ghosts.h"
#include "server/rules/leaderboard.h"
#include "server/rules/races.h"
#include "server/rules/shop.h"
#include "server/rules/wallet.h"

namespace Server {
namespace {

using enum Storage::Access;

constexpr size_t kStoreKeyBytes = 32;
constexpr size_t kRunIdBytes = 8;
constexpr double kMsPerSecond = 1000;

struct Route {
    std::string_view Name;
    Json (*Handle)(Call&);
    Storage::Access Access;
};

// The access decides more than the kind of transaction: after a Write handler Serve saves the
// player, while after a Read handler it drops changes to the player unless the clock was put
// right. A handler that changes the player therefore needs Write.
constexpr Route kRoutes[] = {
    {"AUTHENTICATE", Authenticate, Write},
    {"ACCOUNTDETAILS", AccountDetails, Read},
    {"LISTVIRTUALGOODS", ListVirtualGoods, Read},
    {"BUYVIRTUALGOOD", BuyVirtualGood, Write},
    {"VALIDATERECEIPT", ValidateReceipt, Write},
    {"LISTTRACKS", ListTracks, Read},
    {"STARTBATTLE", StartRace, Write},
    {"BATTLERESULT", FinishRace, Write},
    {"BATTLEGHOSTRESULT", StoreGhost, Write},
    {"GET_GLOBAL_PLAYER_SCORE_LEADERBOARD_DATA", LeaderboardData, Read},
    {"REWARDCARDTASKCOMPLETED", ReportCardTask, Write},
    {"REWARDCARDCOLLECTREWARD", CollectCardReward, Write},
    {"STARTUNLOCKINGREWARDCHEST", StartUnlockingChest, Write},
    {"OPENREWARDCHEST", OpenChest, Write},
    {"CLEARLASTOPENEDREWARDCHEST", ClearLastOpenedChest, Write},
    {"RACINGREWARDOFFERACCEPTED", AcceptOffer, Write},
    {"DELETEPLAYER", DeletePlayer, Write},
    {"ERRORLOG", StoreErrorLog, Write},
};

// Gives, for example, {"error": {"code": "NO_SESSION", "message": "Sign in first."}}.
Json ErrorAnswer(const char* code, const char* message) {
    return {{"error", {{"code", code}, {"message", message}}}};
}

// Finds the player by a session used within the idle time, or refuses. Whether the clock was put
// right is kept in the call, because Serve must then save the player even on a Read route.
void LoadCaller(Call& call, const std::string& session) {
    auto player = call.Db.FindBySession(session, call.NowMs - call.Options.SessionIdleSeconds * 1000);
    Require(player.has_value(), "NO_SESSION", "Sign in first.");
    call.Player = std::move(*player);
    call.ClockPutRight = PutRightAfterClockWentBack(call.Player, call.NowMs);
    SettleEnergy(call.Player, call.Config, call.NowMs);
}

/// A session is marked as used at most this often, so that reading an account stays a read.
int64_t SessionMarkGranularityMs(const BackendOptions& options) {
    constexpr int64_t kMostMs = 3'600'000;
    constexpr int64_t kShareOfIdleTime = 10;
    // A tenth of the idle time, but an hour at most. The default of 30 days would give 3 days and
    // is cut to the hour; an idle time of 600 seconds gives 60,000 ms.
    return std::clamp<int64_t>(options.SessionIdleSeconds * 1000 / kShareOfIdleTime, 0, kMostMs);
}

/// Without its key the store stays closed: a secret that nobody else knows signs no receipt that could be shown.
std::string ReadStoreKey(const std::filesystem::path& file) {
    try {
        return Engine::ReadOrCreateSecret(file);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Store receipts will be refused. ") + error.what());
        return Engine::SecureRandomHex(kStoreKeyBytes);
    }
}

}  // namespace

std::string Backend::EnvironmentAnswer() {
    return R"({"body":{"configuration":"LIVE"}})";
}

// Members are initialised in the order of their declaration, so config is ready before storage
// reads the rivals from it. That takes this->config, since the parameter of the same name has been
// moved from by then.
Backend::Backend(Configuration config, const std::filesystem::path& database, const Engine::IClock& clock,
                 Engine::Random random, BackendOptions options)
    : config(std::move(config)),
      options(options),
      clock(clock),
      random(random),
      storage(
          database, this->config.Rivals,
          {.ErrorLogBytesPerPlayer = options.ErrorLogBytesPerPlayer, .ErrorLogBytesInAll = options.ErrorLogBytesInAll}),
      storeKey(ReadStoreKey(database.parent_path() / kStoreKeyFile)),
      newAccounts(options.NewAccountsPerAddress, options.NewAccountWindowSeconds * 1000, options.RememberedAddresses),
      run(Engine::SecureRandomHex(kRunIdBytes)),
      startedSteadySeconds(clock.SteadySeconds()) {}

void Backend::KeepBackup(std::filesystem::path file) {
    // BackUp takes no lock itself and relies on its callers, this method and Serve, to hold it.
    const std::lock_guard lock(mutex);
    backup = std::move(file);
    BackUp();
}

void Backend::BackUp() {
    if (backup.empty()) return;
    // A failure ends here, so a finished race is still answered when its copy could not be
    // written.
    try {
        storage.BackUp(backup);
    } catch (const std::exception& failure) {
        Engine::Log::Warning(fmt::format("The backup {} could not be renewed: {}", backup.string(), failure.what()));
    }
}

std::string Backend::Answer(std::string_view request, std::string_view clientAddress) {
    // Declared outside the try block, so that the handlers below can still read what Serve filled
    // in before it threw.
    Caller caller;
    // A player's mistake or a forger's try, never the server's own failure: a warning, with what finds the player.
    const auto logRefusal = [&](std::string_view code, std::string_view sentence) {
        OperatorLog::Warning(fmt::format("Refused {} {} from {}, {}: {}", caller.Request.empty() ? "?" : caller.Request,
                                         code, clientAddress.empty() ? "this machine" : clientAddress,
                                         caller.Player ? fmt::format("player {}", caller.Player) : "no player yet",
                                         sentence));
    };
    try {
        return Engine::ToText(Serve(request, clientAddress, caller));
    } catch (const Refusal& refusal) {
        logRefusal(refusal.Code, refusal.what());
        return Engine::ToText(ErrorAnswer(refusal.Code, refusal.what()));
    } catch (const InvalidData& invalid) {
        logRefusal("BAD_REQUEST", invalid.what());
        return Engine::ToText(ErrorAnswer("BAD_REQUEST", invalid.what()));
    } catch (const DiskFull& full) {
        Engine::Log::Error(std::string("The backend failed to serve a request: ") + full.what());
        return Engine::ToText(ErrorAnswer("DISK_FULL", "The backend's disk is full."));
    } catch (const std::exception& failure) {
        // The exception's own text goes to the log alone; the client gets a fixed sentence. A
        // refusal differs, as its sentence is written for the client.
        Engine::Log::Error(std::string("The backend failed to serve a request: ") + failure.what());
        return Engine::ToText(ErrorAnswer("INTERNAL", "The backend could not carry out the request."));
    }
}

Json Backend::Serve(std::string_view requestText, std::string_view clientAddress, Caller& caller) {
    // Checked before parsing, so that an oversized text costs no parsing. The limit is 524,288
    // bytes.
    Require(requestText.size() <= kMaxRequestBytes, "BAD_REQUEST", "The request is too large.");
    const Json request = Engine::TryParseJson(requestText);
    Require(request.is_object(), "BAD_REQUEST", "The request is not a JSON object, or is nested too deeply.");
    ObjectReader envelope(request, "");
    const Route* route = std::ranges::find(kRoutes, envelope.Text("request"), &Route::Name);
    Require(route != std::end(kRoutes), "UNKNOWN_REQUEST", "There is no such request.");
    // Set as soon as the route is known, so that a later refusal is logged with the request's
    // name.
    caller.Request = route->Name;

    // Parsing and routing touch no shared state and stay outside the lock.
    const std::lock_guard lock(mutex);
    const std::string session = route->Handle == Authenticate ? "" : envelope.Text("session", "");
    // Read once, after any wait for the lock, so that the session check, the handler and the
    // session mark agree on the time.
    const int64_t now = clock.UtcMs();
    const int64_t granularity = SessionMarkGranularityMs(options);
    Json answer;
    bool unmarked = false;
    storage.Transact(route->Access, [&] {
        Call call{config, options, storage, random, storeKey, now, envelope.Object("data")};
        call.ClientAddress = clientAddress;
        call.NewAccounts = &newAccounts;
        // Milliseconds since this backend was built, rounded: 12.3456 seconds give 12346. The
        // count starts again with each backend, so the run's id goes along to tell counts of
        // different runs apart.
        call.SteadyMs = std::llround((clock.SteadySeconds() - startedSteadySeconds) * kMsPerSecond);
        call.Run = run;
        if (route->Handle != Authenticate) LoadCaller(call, session);
        // Noted before the handler runs, so that a refusal from it names the player in the log.
        caller.Player = call.Player.Id;
        answer = route->Handle(call);
        if (route->Access == Write) {
            storage.Save(call.Player);
            if (!session.empty()) storage.MarkSessionUsed(session, now, granularity);
        } else {
            // Else what was put right would be put right again from a later now, and never wait less.
            if (call.ClockPutRight) storage.Save(call.Player);
            // With a granularity of one hour, a session last used 61 minutes ago needs a new mark
            // and one used 59 minutes ago does not. A session without a recorded use counts as
            // used now and gets none.
            unmarked = !session.empty() && storage.SessionLastUsed(session).value_or(now) < now - granularity;
        }
    });
    // A second transaction, because the first asked for Read access only. It runs just for a stale
    // mark, so other reads never ask for Write.
    if (unmarked) storage.Transact(Write, [&] { storage.MarkSessionUsed(session, now, granularity); });
    if (route->Handle == FinishRace) BackUp();  // Before the answer, so that a race that counted is in the backup.
    return answer;
}

}  // namespace Server
