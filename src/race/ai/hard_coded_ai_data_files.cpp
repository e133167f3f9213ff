#include "race/ai/hard_coded_ai_data_files.h"

#include "engine/base/files.h"

namespace Brimvale::HardCodedAIDataFiles {

std::string FileName(const std::string& trackId, const std::string& carAIType) {
    return "hints/Track_" + trackId + "_Car_" + carAIType + ".txt";
}

std::string Read(const std::string& trackId, const std::string& carAIType) {
    for (const std::filesystem::path& root : Engine::AssetRoots()) {
        const std::filesystem::path file = root / FileName(trackId, carAIType);
        if (std::filesystem::exists(file)) return Engine::ReadFile(file);
    }
    return "";
}

}  // namespace Brimvale::HardCodedAIDataFiles
