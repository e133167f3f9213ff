/*
 * Lists the fields by which landforms, water and ground styles are described, and checks the
 * values of a finished style. Validate only reads what is already there, so it has to run after
 * the style has been filled in.
 */
#include "track/scenery/ground_style.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Brimvale {

void Landform::Describe(Engine::Fields& fields) {
    fields.Required("From", From);
    fields("To", To);
    fields.Required("Radius", Radius);
    fields("Slope", Slope);
    fields.Required("Level", Level);
}

void WaterStyle::Describe(Engine::Fields& fields) {
    fields("Level", Level);
    fields.Required("Shallow", Shallow);
    fields.Required("Deep", Deep);
    fields.Required("Shore", Shore);
    fields("Glows", Glows);
}

void GroundStyle::Describe(Engine::Fields& fields) {
    fields("Level", Level);
    fields("Hills", Hills);
    fields("HillSize", HillSize);
    fields("Flat", Flat);
    fields("Rise", Rise);
    fields("Rugged", Rugged);
    fields("ChasmDepth", ChasmDepth);
    fields("Landforms", Landforms);
    fields.Required("Colors", Colors);
    fields("Patches", Patches);
    fields("Cliff", Cliff);
    fields("Verge", Verge);
    fields("Water", Water);
}

void GroundStyle::Validate() const {
    // GroundPainter takes the first colour without looking at the size of the list.
    if (Colors.empty()) throw std::runtime_error("the ground needs at least one colour");
    // Zero is refused along with negative values, since these are distances and heights to spread
    // a change over. A style without landforms passes.
    const auto lacksSlope = [](const Landform& landform) { return landform.Slope <= 0.0f; };
    if (Hills <= 0.0f || HillSize <= 0.0f || Rise <= 0.0f || std::ranges::any_of(Landforms, lacksSlope)) {
        throw std::runtime_error("Hills, HillSize, Rise and every Slope must be above 0");
    }
}

}  // namespace Brimvale
