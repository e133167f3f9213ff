/*
 * Names the fields of a prop row for reading from data and checks the values that placing depends
 * on. Only Models is declared as required.
 */
#include "track/scenery/prop_row.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/mesh.h"

namespace Brimvale {

void PropRow::Describe(Engine::Fields& fields) {
    fields.Required("Models", Models);
    fields("Tints", Tints);
    fields("From", From);
    fields("To", To);
    fields("Every", Every);
    fields("Chance", Chance);
    fields("OnEvent", OnEvent);
    fields("Bend", Bend);
    fields("Side", Side);
    fields("Offset", Offset);
    fields("Stand", Stand);
    fields("Height", Height);
    fields("Scale", Scale);
    fields("Yaw", Yaw);
    fields("Tumbles", Tumbles);
    fields("MayOverlap", MayOverlap);
    fields("DrawDistance", DrawDistance);
    fields("IsSolid", IsSolid);
    fields("OccludedInAreas", OccludedInAreas);
}

void PropRow::Validate() const {
    // A null entry among the models is refused just like an empty list.
    if (Models.empty() || std::ranges::count(Models, nullptr) > 0) throw std::runtime_error("a row needs Models");
    // Zero is let through because it means a single copy at From; 0.5 and -3 both throw, and 1
    // passes.
    if (Every != 0.0f && Every < 1.0f) throw std::runtime_error("Every must be at least one metre");
}

}  // namespace Brimvale
