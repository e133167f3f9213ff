/*
 * Reads a list of area IDs into a bit set, replacing what the mask held.
 */
#include "track/occlusion/area_mask.h"

#include "engine/assets/data_node.h"
#include "track/occlusion/occlusion_checking_area.h"

namespace Brimvale {

void AreaMask::Read(const Engine::DataNode& node) {
    Bits = 0;
    for (const Engine::DataNode& element : node.Elements()) {
        const std::int64_t id = element.AsInteger();
        // Checked before the cast and before Of, which wraps at 64 and would turn 65 into area 1.
        if (id < OcclusionCheckingArea::kFirstAreaId || id > OcclusionCheckingArea::kLastAreaId)
            element.Fail("area IDs run from 1 to 62");
        Bits |= Of(static_cast<int>(id)).Bits;
    }
}

}  // namespace Brimvale
