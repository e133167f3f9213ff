/*
 * Plays a pretend video by the steady clock and reports its outcome through a callback from
 * Update.
 */
#include "sdk/ads/placeholder_ads.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/clock.h"

namespace Sdk {

void PlaceholderAds::Show(const Placement& placement, std::function<void(AdResult)> callback) {
    if (!IsReady(placement)) throw std::logic_error("The ad placement is not ready.");
    onResult = std::move(callback);
    endsAt = Engine::Clock().SteadySeconds() + kVideoSeconds;
    if (FailsToPlay) result = AdResult::Failed;
}

void PlaceholderAds::Update() {
    if (IsShowing() && SecondsLeft() <= 0) result = AdResult::Finished;
    // Both members are cleared before the call, so that the callback finds the service ready again
    // and may show the next video.
    if (const auto outcome = std::exchange(result, std::nullopt)) std::exchange(onResult, nullptr)(*outcome);
}

double PlaceholderAds::SecondsLeft() const {
    return std::max(0.0, endsAt - Engine::Clock().SteadySeconds());
}

void PlaceholderAds::Skip() {
    if (IsShowing()) result = AdResult::Skipped;
}

}  // namespace Sdk
