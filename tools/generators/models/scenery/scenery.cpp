/*
 * Runs each group's writer in turn on the same folder; a new group must join the list to be
 * written.
 */
#include "generators/models/scenery/scenery.h"

namespace Models {

void WriteScenery(const ModelFolder& folder) {
    for (const auto write : {WriteWalls, WriteTrackside, WritePlants, WriteRocks, WriteBuildings, WriteFarm,
                             WriteSeaside, WriteDinosaurs, WriteSky, WriteSpace, WriteSculptures}) {
        write(folder);
    }
}

}  // namespace Models
