#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "server/account_limiter.h"
#include "server/backend_options.h"
#include "server/config/configuration.h"
#include "server/storage/storage.h"

namespace Server {

/// The whole backend behind one operation: a request's text in, an answer's text out. docs/protocol.md describes both.
/// Each request is one transaction, so a refused or failed one changes nothing. Safe to call from any thread.
class Backend {
public:
    static constexpr size_t kMaxRequestBytes = 512 << 10;

    /// Clients GET this path to learn which environment to use, and are answered EnvironmentAnswer().
    static constexpr std::string_view kLookupPath = "/default/GetVexelLiveEndpoint";
    static std::string EnvironmentAnswer();

    /// The file, beside the database, of the key that store receipts must be signed with.
    static constexpr const char* kStoreKeyFile = "store.key";

    /// Throws one sentence when the database cannot be used; a store key that cannot be used refuses every receipt.
    /// The clock must outlive the backend.
    Backend(Configuration config, const std::filesystem::path& database, const Engine::IClock& clock,
            Engine::Random random, BackendOptions options = {});

    /// From now on keeps a copy of the database in that file: one now, and one after each finished race. A copy that
    /// fails is logged, and the one before it stays.
    void KeepBackup(std::filesystem::path file);

    /// Never throws: every failure becomes an error answer. The client address is the network peer's, such as
    /// "127.0.0.2", so that limits can be kept per address; the embedded backend passes none.
    std::string Answer(std::string_view request, std::string_view clientAddress = {});

private:
    /// Who asked for what, for the operator's log; filled in as far as the request was read.
    struct Caller {
        std::string Request;
        int64_t Player = 0;  ///< None before the session was found.
    };

    Engine::Json Serve(std::string_view requestText, std::string_view clientAddress, Caller& caller);
    void BackUp();

    const Configuration config;
    const BackendOptions options;
    const Engine::IClock& clock;
    std::mutex mutex;
    Engine::Random random;
    Storage storage;
    const std::string storeKey;
    AccountLimiter newAccounts;
    std::filesystem::path backup;
    /// Race times are measured by the steady clock within one run, and a steady clock starts again with its process.
    const std::string run;
    const double startedSteadySeconds;
};

}  // namespace Server
