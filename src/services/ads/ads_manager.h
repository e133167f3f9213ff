#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/ads/placeholder_ads.h"

namespace Brimvale {

/// Shows rewarded videos. Only the first one to wake counts.
class AdsManager final : public Engine::Component {
public:
    using Action = std::function<void()>;

    /// Null before one has woken.
    static AdsManager* Instance();

    /// Waits, for as long as it takes, until the placement is ready; an empty zone is the default placement. Exactly
    /// one of the actions follows, and any of them may be empty.
    void ShowAd(const std::string& zone, Action onAdShowSuccess, Action onAdShowSkipped, Action onAdShowFailed);

    void Describe(Engine::Fields& f) override;

    Engine::Ref<Engine::GameObject> AdLoadingElement;  ///< Shown from a request until its result.

private:
    void Awake() override;
    void Update() override;

    Engine::Coroutine ShowWhenReady(Sdk::PlaceholderAds::Placement placement,
                                    std::function<void(Sdk::AdResult)> onResult);
    void SetLoading(bool loading);
};

}  // namespace Brimvale
