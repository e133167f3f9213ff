/*
 * Adds the store and ad components to the shared registry in a single call, including the ad
 * displayer, which lives among the dialog widgets.
 */
#include "app/register_services.h"

#include "engine/scene/component_registry.h"
#include "services/ads/ads_manager.h"
#include "services/ads/placeholder_ad_screen.h"
#include "services/store/iap_manager.h"
#include "services/store/practice_store_sheet.h"
#include "widgets/dialogs/ad_displayer.h"

namespace Brimvale {

void RegisterServiceComponents() {
    Engine::ComponentRegistry::Shared()
        .Add<IAPManager, PracticeStoreSheet, AdsManager, PlaceholderAdScreen, AdDisplayer>();
}

}  // namespace Brimvale
