/*
 * Shows a car with its level and fills its progress bar in two steps. ShowCarAndLevel sets the
 * labels and empties the bar, and the next Update applies the fill that was held back.
 */
#include "widgets/cars/car_level_portrait.h"

#include "widgets/common/ui.h"

namespace Brimvale {

void CarLevelPortrait::Describe(Engine::Fields& f) {
    CarPortrait::Describe(f);
    f("LevelLabel", LevelLabel);
    f("LevelNumberLabel", LevelNumberLabel);
    f("NotMaxedAmountsWrapper", NotMaxedAmountsWrapper);
    f("MaxedOutWrapper", MaxedOutWrapper);
    f("AmountCollectedToNextLevelLabel", AmountCollectedToNextLevelLabel);
    f("AmountRequiredToNextLevelLabel", AmountRequiredToNextLevelLabel);
    // Required because the bar is used below without a null check.
    f.Required("ProgressBar", ProgressBar);
}

void CarLevelPortrait::ShowLevel(int level, Engine::Ui::Label* caption, Engine::Ui::Label* number) {
    SetText(caption, level == 0 ? "Not owned" : "Level");
    SetText(number, level == 0 ? "" : std::to_string(level));
}

void CarLevelPortrait::ShowCarAndLevel(const CarInfoEntry& entry) {
    ShowCar(entry.ShortCode);
    ShowLevel(entry.Level, LevelLabel, LevelNumberLabel);

    const int collected = entry.CollectedForNextLevel;
    const int required = entry.NextLevelTotalRequirement;
    // A requirement of 0 marks the top level; testing it here also keeps the division below from
    // dividing by zero.
    const bool maxedOut = required == 0;
    SetShown(NotMaxedAmountsWrapper, !maxedOut);
    SetShown(MaxedOutWrapper, maxedOut);
    SetText(AmountCollectedToNextLevelLabel, maxedOut ? "" : std::to_string(collected));
    SetText(AmountRequiredToNextLevelLabel, maxedOut ? "" : std::to_string(required));
    ProgressBar->SetProgress(0);
    // With 3 of 4 copies the bar goes to 0.75.
    pendingProgress = maxedOut ? 1 : static_cast<float>(collected) / static_cast<float>(required);
}

void CarLevelPortrait::Update() {
    // The exchange clears the pending value, so the bar is set once for each fill. A derived class
    // that overrides Update must call this one.
    if (const auto progress = std::exchange(pendingProgress, std::nullopt)) ProgressBar->SetProgress(*progress);
}

}  // namespace Brimvale
