/*
 * Copies the state of the ad service to the screen each frame, and passes Skip back to that
 * service.
 */
#include "services/ads/placeholder_ad_screen.h"

#include <cmath>

#include "core/util/format.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/label.h"
#include "services/online_services.h"

namespace Brimvale {

void PlaceholderAdScreen::Describe(Engine::Fields& f) {
    f.Required("screen", screen);
    f("secondsLeft", secondsLeft);
    f("animator", animator);
    f.Operation("Skip", [] { OnlineServices::Current().Ads().Skip(); });
}

void PlaceholderAdScreen::Update() {
    const Sdk::PlaceholderAds& ads = OnlineServices::Current().Ads();
    screen->SetActive(ads.IsShowing());
    // Between ads the label and the animator keep their last values, unseen.
    if (!ads.IsShowing()) return;
    // Rounds up, so 0.2 seconds left still reads 1.
    if (secondsLeft) secondsLeft->SetText(FormatNumber(std::ceil(ads.SecondsLeft()), "0"));
    if (animator)
        animator->SetFloat("Progress", static_cast<float>(1 - ads.SecondsLeft() / Sdk::PlaceholderAds::kVideoSeconds));
}

}  // namespace Brimvale
