#pragma once

#include <filesystem>
#include <memory>

namespace Engine {

/// A WAV or Ogg sound. A short one is decoded when it is first heard; a long one is streamed from its file.
class AudioClip {
public:
    /// Throws `std::runtime_error` when the file is not a sound.
    explicit AudioClip(std::filesystem::path file);
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file) {
        return std::make_shared<AudioClip>(file);
    }

    const std::filesystem::path& File() const { return file; }
    float LengthSeconds() const { return lengthSeconds; }
    bool IsStreamed() const { return lengthSeconds > kLongestUnstreamedSeconds; }

private:
    static constexpr float kLongestUnstreamedSeconds = 10;

    std::filesystem::path file;
    float lengthSeconds;
};

}  // namespace Engine
