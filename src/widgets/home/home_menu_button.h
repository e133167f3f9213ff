#pragma once

#include "widgets/common/animated_widget.h"

namespace Brimvale {

/// A tab of the navigation bar.
class HomeMenuButton final : public AnimatedWidget {
public:
    void SetIsSelected(bool value) { Push("IsSelected", value); }

private:
    void Awake() override;
};

}  // namespace Brimvale
