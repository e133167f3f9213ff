/*
 * Finds a chest's pictures in two steps: the short code leads to the server's record, whose image
 * name leads to the designer's entry with the sprites. A missing link at either step gives null,
 * which callers have to expect.
 */
#include "widgets/chests/reward_chest_visual_image_configuration.h"

#include "core/global_game_constants.h"
#include "services/config/cloud_configuration.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void ChestVisualEntry::Describe(Engine::Fields& f) {
    f.Required("RewardChestVisualImageName", RewardChestVisualImageName);
    f.Required("ClosedImage", ClosedImage);
    f.Required("OpenedImage", OpenedImage);
}

void RewardChestVisualImageConfiguration::Describe(Engine::Fields& f) {
    f("ChestVisuals", ChestVisuals);
}

// The result points into `ChestVisuals`, so it must not be kept across a change of that list. Of
// entries with the same name the first wins.
const ChestVisualEntry* RewardChestVisualImageConfiguration::FindEntryByName(std::string_view name) const {
    const auto entry = std::ranges::find(ChestVisuals, name, &ChestVisualEntry::RewardChestVisualImageName);
    return entry == ChestVisuals.end() ? nullptr : &*entry;
}

const RewardChestVisualConfiguration* RewardChestVisualImageConfiguration::FindRewardChestVisualConfig(
    const GlobalGameConstants& constants, std::string_view shortCode) {
    // The configuration may be absent, and then no chest kind is known.
    if (!constants.GlobalConfiguration) return nullptr;
    const auto& visuals = constants.GlobalConfiguration->RewardChestVisuals;
    const auto visual = std::ranges::find(visuals, shortCode, &RewardChestVisualConfiguration::ShortCode);
    return visual == visuals.end() ? nullptr : &*visual;
}

const ChestVisualEntry* RewardChestVisualImageConfiguration::FindPictures(const GlobalGameConstants& constants,
                                                                          std::string_view shortCode) {
    const RewardChestVisualConfiguration* visual = FindRewardChestVisualConfig(constants, shortCode);
    return visual ? Instance()->FindEntryByName(visual->VisualImageName) : nullptr;
}

}  // namespace Brimvale
