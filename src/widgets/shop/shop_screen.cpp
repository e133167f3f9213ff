/*
 * Stores the loading flag before looking for the optional optimizer, so that IsLoading is right
 * even without one.
 */
#include "widgets/shop/shop_screen.h"

#include "engine/assets/fields.h"
#include "widgets/common/ui_animator_optimizer.h"

namespace Brimvale {

void ShopScreen::Describe(Engine::Fields& f) {
    f("uiAnimatorOptimizer", uiAnimatorOptimizer);
}

void ShopScreen::SetIsLoading(bool value) {
    isLoading = value;
    if (uiAnimatorOptimizer) uiAnimatorOptimizer->SetBool("IsLoading", value);
}

}  // namespace Brimvale
