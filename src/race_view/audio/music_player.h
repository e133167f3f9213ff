#pragma once

#include "engine/scene/game_object.h"

namespace Brimvale {

/// Plays the music of the oldest standing request, by showing that piece's object and hiding the others.
class MusicPlayer final : public Engine::Component {
public:
    struct TrackConfEntry {
        std::string Name;
        Engine::Ref<Engine::GameObject> AudioClipGameObj;

        void Describe(Engine::Fields& f);
    };

    static void RequestTrack(const std::string& trackName);
    /// Withdraws the oldest request of that name, if there is one.
    static void UnrequestTrack(const std::string& trackName);
    void SwitchToTrackIfNeeded(const std::string& track);

    void Describe(Engine::Fields& f) override;

private:
    void Update() override;

    std::string TrackNameWhenNoOtherRequests = "MainMenu";
    std::vector<TrackConfEntry> tracks;
    std::string playingTrack;
};

/// Asks for a piece of music while it is enabled.
class MusicRequester final : public Engine::Component {
public:
    std::string RequestTrackName = "RaceOne";

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override { MusicPlayer::RequestTrack(RequestTrackName); }
    void OnDisable() override { MusicPlayer::UnrequestTrack(RequestTrackName); }
};

}  // namespace Brimvale
