/*
 * Draws one quality of a car as coloured blocks, under a display name that is looked up in the
 * shared constants.
 */
#include "widgets/cars/car_spec_bar.h"

#include "core/global_game_constants.h"
#include "core/util/text.h"
#include "widgets/cars/car_lookup.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

std::string_view DisplayName(const GlobalGameConstants& constants, std::string_view specName) {
    for (const std::string& line : constants.LevelUpNames) {
        const auto parts = Text::Split(line, '=');
        // The first matching line wins. A line that does not split into exactly two parts is
        // skipped, and a name without a match is shown as it is.
        if (parts.size() == 2 && Text::Trim(parts[0]) == specName) return Text::Trim(parts[1]);
    }
    return specName;
}

}  // namespace

void CarSpecBar::Describe(Engine::Fields& f) {
    f("NameLabel", NameLabel);
    f("BonusValueLabel", BonusValueLabel);
    f("Blocks", Blocks);
    f("BlockOnColor", BlockOnColor);
    f("BlockOffColor", BlockOffColor);
}

void CarSpecBar::ApplyValue(const GlobalGameConstants& constants, std::string_view specName, int specValue,
                            int bonusPercentage) {
    SetText(NameLabel, DisplayName(constants, specName));
    // A value of 3 colours blocks 0 to 2 as on. A value above the number of blocks lights them
    // all, and 0 lights none.
    for (int block = 0; block < std::ssize(Blocks); ++block)
        Blocks[block]->Tint = block < specValue ? BlockOnColor : BlockOffColor;
    SetText(BonusValueLabel, bonusPercentage == 0 ? "" : FormatBonus(bonusPercentage));
}

}  // namespace Brimvale
