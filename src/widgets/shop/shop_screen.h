/*
 * Remembers whether the shop is loading and passes that on to an animator.
 */
#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

class UIAnimatorOptimizer;

/// The shop's panel. Animator parameter: "IsLoading".
class ShopScreen final : public Engine::Component {
public:
    bool IsLoading() const { return isLoading; }
    void SetIsLoading(bool value);

    void Describe(Engine::Fields& f) override;

private:
    // Repeats the stored flag each time the panel is enabled.
    void OnEnable() override { SetIsLoading(isLoading); }

    Engine::Ref<UIAnimatorOptimizer> uiAnimatorOptimizer;
    bool isLoading = false;
};

}  // namespace Brimvale
