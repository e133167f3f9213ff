/*
 * Builds a hint table's asset path from the track and car type, and copies the embedded text found
 * under it.
 */
#include "race/ai/hard_coded_ai_data_files.h"

namespace Brimvale::HardCodedAIDataFiles {

std::string FileName(const std::string& trackId, const std::string& carAIType) {
    return "hints/Track_" + trackId + "_Car_" + carAIType + ".txt";
}

std::string Read(const std::string& trackId, const std::string& carAIType) {
    return std::string(Embedded(FileName(trackId, carAIType)));
}

}  // namespace Brimvale::HardCodedAIDataFiles
