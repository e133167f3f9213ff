#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "services/online_services.h"

namespace Brimvale {

struct OnlineOptions {
    std::string BackendUrl = {};  ///< Of a served backend; empty embeds one, with its database in the data folder.
    std::string TrustedCertificates = {};  ///< A PEM file for a served backend; empty trusts the system's store.
    bool Lockstep = false;                 ///< Every answer takes exactly one frame, which makes a run repeatable.
    /// The game's, by which an embedded backend times races too. It must outlive the result.
    const Engine::IClock* Clock = &Engine::Clock();
    std::vector<std::string> StarterCars = {};  ///< That a new player of an embedded backend owns as well.
};

/// Set the data folder first, and keep the result until the game is gone.
/// Throws one sentence for a bad address or a broken settings asset.
std::unique_ptr<OnlineServices> MakeOnlineServices(const OnlineOptions& options);

}  // namespace Brimvale
