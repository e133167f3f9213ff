/*
 * Chooses a backend environment, connects to it and gives the rest of the game access to the
 * outside services. The name found by DetermineEndPoint goes to Configure, which makes the
 * connection that CreateBackend and Connection rely on. A file-wide pointer tracks the newest
 * instance, so the static questions can be asked without holding one.
 */
#include "services/online_services.h"

#include "core/logging/logger.h"
#include "engine/assets/fields.h"
#include "engine/base/json.h"
#include "engine/base/settings.h"
#include "engine/base/version.h"
#include "sdk/backend/backend_message.h"
#include "sdk/backend/json_view.h"
#include "services/backend/service_backend.h"

namespace Brimvale {
namespace {

constexpr const char* kEnvironmentKey = "SelectedEnvironment";
constexpr const char* kLive = "LIVE";
constexpr const char* kPreview = "PREVIEW";
constexpr const char* kLookupPath = "/default/GetVexelLiveEndpoint?version=";
constexpr const char* kJournalFile = "events.jsonl";

// Not owned: the constructor sets it and the destructor clears it.
OnlineServices* current = nullptr;

}  // namespace

// The settings load before the store is built, because its initialiser reads them. That order
// comes from the member declarations, not from this list.
OnlineServices::OnlineServices(std::unique_ptr<Sdk::IBackendHost> host, Sdk::Pacing pacing)
    : settings(Engine::Assets::Load<const ServiceSettings>(ServiceSettings::kAssetName)),
      host(std::move(host)),
      pacing(pacing),
      analytics(Engine::DataFolder() / kJournalFile),
      store(Engine::DataFolder(), settings->StoreListings) {
    analytics.AttributionSettings = settings->Attribution;
    current = this;
}

OnlineServices::~OnlineServices() {
    // Destroying an older instance must not unregister a newer one.
    if (current == this) current = nullptr;
}

OnlineServices& OnlineServices::Current() {
    if (!current) throw std::logic_error("The online services have not been set up.");
    return *current;
}

std::string OnlineServices::DetermineEndPoint(ILogger& logger) {
    Engine::Settings& stored = Engine::Settings::Shared();
    // Only a stored LIVE skips the lookup. A stored PREVIEW is asked about again, so such a
    // machine can move to another environment.
    if (stored.GetString(kEnvironmentKey) == kLive) return kLive;
    try {
        const std::string name = LookUpEnvironment();
        // The name is stored as received. An empty one counts as LIVE for this run but does not
        // match LIVE at the next, so the lookup is repeated.
        stored.SetString(kEnvironmentKey, name);
        return name.empty() ? kLive : name;
    } catch (const std::exception& failure) {
        logger.LogError(std::string("Exception occured when determining end point. Defaulting to \"LIVE\".\n") +
                        failure.what());
        // LIVE is returned but not stored, so a failed lookup does not settle the choice for later
        // runs.
        return kLive;
    }
}

std::string OnlineServices::LookUpEnvironment() {
    const Engine::Json answer =
        Engine::ParseJson(host->Get(kLookupPath + Engine::ApplicationVersion(), settings->LookupTimeoutSeconds));

    // The body is either an object or the text of one.
    const Sdk::JsonView member = Sdk::JsonView(answer)["body"];
    const auto text = member.Text();
    // A body that is text needs a second parse, while an object is used as it is.
    const Engine::Json body = text ? Engine::ParseJson(*text) : member.Raw();
    auto name = Sdk::JsonView(body)["configuration"].Text();
    // DetermineEndPoint catches this and falls back to LIVE.
    if (!name) throw std::runtime_error("The answer names no configuration.");
    return std::move(*name);
}

void OnlineServices::Configure(const std::string& environment) {
    // Calling this again destroys the former connection, and references that Connection gave out
    // end with it.
    connection = std::make_unique<Sdk::BackendConnection>(
        host->Connect(environment == kPreview ? settings->Staging : settings->Production), pacing);
}

std::unique_ptr<IBackend> OnlineServices::CreateBackend(ILogger& logger) {
    return std::make_unique<ServiceBackend>(logger, Connection(), analytics);
}

bool OnlineServices::DiskIsFull() {
    // The pointer and the connection are tested first, so this can be asked at any time, even
    // before Configure.
    return current && current->connection && current->host->SavesOnThisMachine() &&
           current->connection->LastErrorCode() == Sdk::ErrorCode::kDiskFull;
}

bool OnlineServices::FailedOnThisMachine() {
    return current && current->connection && current->host->SavesOnThisMachine() &&
           current->connection->LastErrorCode() == Sdk::ErrorCode::kInternal;
}

Sdk::BackendConnection& OnlineServices::Connection() {
    if (!connection) throw std::logic_error("No backend environment has been configured.");
    return *connection;
}

}  // namespace Brimvale
