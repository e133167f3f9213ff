#pragma once

#include "generators/models/toolkit/model_folder.h"

// Props stand on the origin with their front towards -Z. They are large, because they are seen from a road 36 m wide
// at 70 m/s, and they have few faces, because hundreds are in view at once. White ones are tinted by each track.
namespace Models {

/// Everything that stands on or beside a track, as "scenery/<name>".
void WriteScenery(const ModelFolder& folder);

void WriteWalls(const ModelFolder& folder);
void WriteTrackside(const ModelFolder& folder);
void WritePlants(const ModelFolder& folder);
void WriteRocks(const ModelFolder& folder);
void WriteBuildings(const ModelFolder& folder);
void WriteFarm(const ModelFolder& folder);
void WriteSeaside(const ModelFolder& folder);
void WriteDinosaurs(const ModelFolder& folder);
void WriteSky(const ModelFolder& folder);
void WriteSpace(const ModelFolder& folder);
void WriteSculptures(const ModelFolder& folder);

}  // namespace Models
