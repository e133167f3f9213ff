/*
 * Takes a request for an ad from the check of its placement, through a wait that polls once a
 * frame, to the callback that fits the result. The manager enters itself in the current scene as
 * it wakes, and drives the ad service from its own Update.
 */
#include "services/ads/ads_manager.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "services/online_services.h"

namespace Brimvale {
namespace {

constexpr bool kTestMode = false;

struct ManagerInCharge {
    Engine::Ref<AdsManager> Manager;
};

Sdk::PlaceholderAds& Ads() {
    return OnlineServices::Current().Ads();
}

}  // namespace

AdsManager* AdsManager::Instance() {
    return Engine::Scene::Current().Shared<ManagerInCharge>().Manager.Get();
}

void AdsManager::Describe(Engine::Fields& f) {
    f("AdLoadingElement", AdLoadingElement);
}

void AdsManager::Awake() {
    // A later manager stops here, so it neither replaces the first nor initializes the ads again.
    if (Instance()) return Engine::Log::Warning("HostAdsManager Instance already set!");
    Engine::Scene::Current().Shared<ManagerInCharge>().Manager = this;
    Ads().Initialize(OnlineServices::Current().Settings().AdGameId, kTestMode);
    SetLoading(false);
}

void AdsManager::Update() {
    Ads().Update();
}

void AdsManager::ShowAd(const std::string& zone, Action onAdShowSuccess, Action onAdShowSkipped,
                        Action onAdShowFailed) {
    const auto placement = zone.empty() ? std::nullopt : std::optional(zone);
    // A disabled placement is answered at once, before the loading element appears or a wait
    // begins.
    if (Ads().IsDisabled(placement)) {
        Engine::Log::Error("Requested placement id \"" + zone + "\" is disabled");
        if (onAdShowFailed) onAdShowFailed();
        return;
    }
    // The lambda copies the zone and the actions, since the ad ends after this call has returned.
    // It holds the manager by Ref to notice when that is gone; then no action runs.
    StartCoroutine(ShowWhenReady(placement, [=, self = Engine::Ref<AdsManager>(this)](Sdk::AdResult result) {
        using enum Sdk::AdResult;
        if (!self) return;
        // Hidden before the action runs, so that an action asking for another ad can show it
        // again.
        self->SetLoading(false);
        if (result == Failed) Engine::Log::Error("Failed showing the requested ad placement " + zone);
        const Action& action = result == Finished  ? onAdShowSuccess
                               : result == Skipped ? onAdShowSkipped
                                                   : onAdShowFailed;
        if (action) action();
    }));
}

Engine::Coroutine AdsManager::ShowWhenReady(Sdk::PlaceholderAds::Placement placement,
                                            std::function<void(Sdk::AdResult)> onResult) {
    SetLoading(true);
    while (!Ads().IsReady(placement)) co_await Engine::NextFrame();
    Ads().Show(placement, std::move(onResult));
}

void AdsManager::SetLoading(bool loading) {
    if (AdLoadingElement) AdLoadingElement->SetActive(loading);
}

}  // namespace Brimvale
