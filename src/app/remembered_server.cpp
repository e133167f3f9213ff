#include "app/remembered_server.h"

#include "engine/base/settings.h"
#include "services/backend/service_backend.h"

namespace Brimvale {
namespace {

constexpr const char* kServerKey = ServiceBackend::kServerKey;
constexpr const char* kServerCertificatesKey = "ServerCaFile";
/// Followed by the backend's URL, or by nothing for the embedded one: a user ID set aside.
constexpr const char* kUserIdOnPrefix = "GameSparksUserIdOn:";

std::string Normal(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

void TakeUpAccountOf(const std::string& url) {
    Engine::Settings& settings = Engine::Settings::Shared();
    // Settings from before backends were told apart: the account that they name is this backend's, as it was then.
    if (!settings.HasKey(kServerKey)) return settings.SetString(kServerKey, url);
    const std::string previous = settings.GetString(kServerKey).value_or("");
    if (previous == url) return;
    if (const auto userId = settings.GetString(ServiceBackend::kUserIdKey))
        settings.SetString(kUserIdOnPrefix + previous, *userId);
    if (const auto own = settings.GetString(kUserIdOnPrefix + url)) {
        settings.SetString(ServiceBackend::kUserIdKey, *own);
        settings.DeleteKey(kUserIdOnPrefix + url);
    } else {
        settings.DeleteKey(ServiceBackend::kUserIdKey);
    }
    settings.SetString(kServerKey, url);
}

}  // namespace

BackendChoice ChooseBackend(const std::string& url, const std::string& trustedCertificates, bool offline) {
    Engine::Settings& settings = Engine::Settings::Shared();
    BackendChoice choice{.Url = Normal(url), .TrustedCertificates = trustedCertificates};
    if (choice.Url.empty() && !offline) {
        choice.Url = settings.GetString(kServerKey).value_or("");
        choice.TrustedCertificates = settings.GetString(kServerCertificatesKey).value_or("");
        choice.Remembered = !choice.Url.empty();
    }
    TakeUpAccountOf(choice.Url);
    if (choice.TrustedCertificates.empty()) {
        settings.DeleteKey(kServerCertificatesKey);
    } else {
        settings.SetString(kServerCertificatesKey, choice.TrustedCertificates);
    }
    return choice;
}

}  // namespace Brimvale
