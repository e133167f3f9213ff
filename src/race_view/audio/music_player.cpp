/*
 * Picks the music from a list of requested names that the current scene holds. MusicRequester adds
 * and withdraws names through the static methods, and Update takes the front one, or the fallback
 * when the list is empty. A later request waits in the list until those before it are withdrawn.
 */
#include "race_view/audio/music_player.h"

#include <algorithm>

#include "core/util/format.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace Brimvale {
namespace {

/// Oldest first; a name may occur several times.
std::vector<std::string>& RequestedTracks() {
    // Kept in the scene and not in a player, so that a track can be requested before any
    // MusicPlayer exists.
    struct Requests {
        std::vector<std::string> Names;
    };
    return Engine::Scene::Current().Shared<Requests>().Names;
}

}  // namespace

void MusicPlayer::TrackConfEntry::Describe(Engine::Fields& f) {
    f.Required("Name", Name);
    f.Required("AudioClipGameObj", AudioClipGameObj);
}

void MusicPlayer::Describe(Engine::Fields& f) {
    f("TrackNameWhenNoOtherRequests", TrackNameWhenNoOtherRequests);
    f("tracks", tracks);
}

void MusicPlayer::RequestTrack(const std::string& trackName) {
    RequestedTracks().push_back(trackName);
}

void MusicPlayer::UnrequestTrack(const std::string& trackName) {
    std::vector<std::string>& requests = RequestedTracks();
    // Erases a single entry, so a track requested twice stands until both requests are withdrawn.
    if (const auto request = std::ranges::find(requests, trackName); request != requests.end()) requests.erase(request);
}

void MusicPlayer::Update() {
    const std::vector<std::string>& requests = RequestedTracks();
    SwitchToTrackIfNeeded(requests.empty() ? TrackNameWhenNoOtherRequests : requests.front());
}

void MusicPlayer::SwitchToTrackIfNeeded(const std::string& track) {
    if (track == playingTrack) return;
    // Stored before the search, so an unknown name is logged once and not at every update. The
    // loop still deactivates all entries in that case.
    playingTrack = track;
    bool found = false;
    for (const TrackConfEntry& entry : tracks) {
        entry.AudioClipGameObj->SetActive(entry.Name == playingTrack);
        found |= entry.Name == playingTrack;
    }
    if (!found) Engine::Log::Error(Format("Did not find requested track \"{0}\" in configuration list.", playingTrack));
}

void MusicRequester::Describe(Engine::Fields& f) {
    f("RequestTrackName", RequestTrackName);
    f.Shorthand("RequestTrackName");
}

}  // namespace Brimvale
