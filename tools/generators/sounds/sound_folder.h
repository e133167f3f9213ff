#pragma once

#include <filesystem>
#include <string>

#include "generators/sounds/synth.h"

namespace Sounds {

/// Where the sounds go. Each is scaled to the given peak, a share of full scale.
class SoundFolder {
public:
    explicit SoundFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// As a mono WAV.
    void WriteEffect(const std::string& name, Signal signal, float peak = 0.8f) const;
    /// As a stereo Ogg.
    void WriteMusic(const std::string& name, const Signal& left, const Signal& right, float peak) const;

private:
    std::filesystem::path folder;
};

void WriteDrivingSounds(const SoundFolder& folder);
void WriteItemSounds(const SoundFolder& folder);
void WriteInterfaceSounds(const SoundFolder& folder);
void WriteMenuMusic(const SoundFolder& folder);
void WriteRaceMusic(const SoundFolder& folder);

}  // namespace Sounds
