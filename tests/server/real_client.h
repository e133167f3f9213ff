#pragma once

#include <gtest/gtest.h>

#include <thread>

#include "core/global_game_constants.h"
#include "core/logging/host_logger.h"
#include "engine/base/settings.h"
#include "sdk/analytics/analytics_kits.h"
#include "sdk/backend/backend_connection.h"
#include "services/account/player_account_details.h"
#include "services/backend/service_backend.h"

namespace Testing {

/// The game's own backend client as a new player, with calls that wait for their answers.
struct RealClient {
    RealClient(Sdk::IBackendHost& host, Sdk::Pacing pacing, const std::string& name)
        : Connection(ConnectAsNewPlayer(host), pacing) {
        Constants = Get(Backend.Login(name));
    }

    /// With no settings, so that the host looks for no earlier player's account.
    static std::unique_ptr<Sdk::ITransport> ConnectAsNewPlayer(Sdk::IBackendHost& host) {
        Engine::Settings::Shared() = {};
        return host.Connect({"backend.db"});
    }

    template <typename T>
    Engine::Future<T> Await(Engine::Future<T> future) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!future.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            Backend.Update();
            std::this_thread::yield();
        }
        return future;
    }

    /// Throws unless the operation succeeds.
    template <typename T>
    T Get(Engine::Future<T> future) {
        return Await(future).Value();
    }

    Brimvale::PlayerAccountDetails Account() { return *Get(Backend.GetPlayerAccountDetails()); }

    Brimvale::HostLogger Logger;
    Sdk::BackendConnection Connection;
    Sdk::AnalyticsKits Kits;
    Brimvale::ServiceBackend Backend{Logger, Connection, Kits};
    std::shared_ptr<const Brimvale::GlobalGameConstants> Constants;
};

}  // namespace Testing
