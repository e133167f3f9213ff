#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/random.h"
#include "server/backend_options.h"
#include "server/config/configuration.h"
#include "server/object_reader.h"
#include "server/storage/storage.h"

namespace Server {

class AccountLimiter;

/// Turns a request down and undoes whatever it has changed. Clients log the message, so it never quotes the request.
struct Refusal : std::runtime_error {
    Refusal(const char* code, const std::string& message) : std::runtime_error(message), Code(code) {}

    const char* Code;
};

inline void Require(bool condition, const char* code, const char* message) {
    if (!condition) throw Refusal(code, message);
}

/// One request being served, inside its transaction.
struct Call {
    const Configuration& Config;
    const BackendOptions& Options;
    Storage& Db;
    Engine::Random& Random;
    const std::string& StoreKey;
    int64_t NowMs;
    ObjectReader Data;
    Server::Player Player = {};      ///< The caller, with energy settled. Saved afterwards when the request writes.
    std::string_view ClientAddress;  ///< The network peer, or empty when the backend is embedded in the game.
    AccountLimiter* NewAccounts = nullptr;  ///< Keeps the limit on new accounts per address.
    int64_t SteadyMs = 0;                   ///< Since this run of the backend began, by a clock that never runs back.
    std::string_view Run;                   ///< Tells this run of the backend from the others.
    bool ClockPutRight = false;             ///< The caller's stamps were put right after the wall clock went back.

    int64_t NowSeconds() const { return NowMs / 1000; }
};

/// Wraps what the game's own rules answer, as opposed to the fields that the service defines.
inline Json ScriptAnswer(Json scriptData = Json::object()) {
    Json answer;
    answer["scriptData"] = std::move(scriptData);
    return answer;
}

}  // namespace Server
