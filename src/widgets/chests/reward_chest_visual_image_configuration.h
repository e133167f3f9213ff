#pragma once

#include "engine/scene/scene_singleton.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

struct GlobalGameConstants;
struct RewardChestVisualConfiguration;

struct ChestVisualEntry {
    std::string RewardChestVisualImageName;
    SpritePtr ClosedImage;
    SpritePtr OpenedImage;

    void Describe(Engine::Fields& f);
};

/// The pictures of the chests, by the names that the server's chest kinds use.
class RewardChestVisualImageConfiguration final : public Engine::SceneSingleton<RewardChestVisualImageConfiguration> {
public:
    std::vector<ChestVisualEntry> ChestVisuals;

    const ChestVisualEntry* FindEntryByName(std::string_view name) const;
    /// The server's record of a chest kind, or none.
    static const RewardChestVisualConfiguration* FindRewardChestVisualConfig(const GlobalGameConstants& constants,
                                                                             std::string_view shortCode);
    /// The pictures of a chest kind; none unless both the server and the designer list it.
    static const ChestVisualEntry* FindPictures(const GlobalGameConstants& constants, std::string_view shortCode);

    void Describe(Engine::Fields& f) override;
};

}  // namespace Brimvale
