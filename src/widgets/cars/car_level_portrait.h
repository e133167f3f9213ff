#pragma once

#include <optional>

#include "widgets/cars/car_info_entry.h"
#include "widgets/cars/car_portrait.h"
#include "widgets/common/progress_display.h"

namespace Brimvale {

/// A view of a car that also shows its level and the copies collected towards the next.
class CarLevelPortrait : public CarPortrait {
public:
    void Describe(Engine::Fields& f) override;

protected:
    void ShowCarAndLevel(const CarInfoEntry& entry);
    static void ShowLevel(int level, Engine::Ui::Label* caption, Engine::Ui::Label* number);
    void Update() override;

private:
    LabelRef LevelLabel;
    LabelRef LevelNumberLabel;
    ObjectRef NotMaxedAmountsWrapper;
    ObjectRef MaxedOutWrapper;
    LabelRef AmountCollectedToNextLevelLabel;
    LabelRef AmountRequiredToNextLevelLabel;
    Engine::Ref<Utils::HorizontalFillProgressDisplay> ProgressBar;

    std::optional<float> pendingProgress;  ///< For the next frame, when the bar has its place in the layout.
};

}  // namespace Brimvale
