#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/ref.h"
#include "menus/presentation/menu_view.h"
#include "track/track_type.h"

namespace Brimvale {

class HomeTrackButton;
class TrackListState;
class VisualVehicleSelectionScreenState;
struct TrackMetaData;

/// A list of track tiles above the car carousel. A tap on a tile pays for a race and starts it.
class VisualTrackScreenState : public MenuView {
public:
    // For the sounds.
    static inline Engine::Event<> TrackButtonClicked;
    static inline Engine::Event<> EnergySpentOnTrack;

    VisualTrackScreenState(TrackListState& trackListState, VisualVehicleSelectionScreenState& carousel);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float elapsedFrameTime) override;

private:
    /// Does its work once per server second.
    void UpdateTracksList();
    HomeTrackButton& TileFor(const TrackMetaData& track);
    void RemoveTile(const std::string& trackID);
    void FillTile(HomeTrackButton& tile, const TrackMetaData& track, TrackType configuredType, int64_t now) const;

    void OnTileTapped(const HomeTrackButton& tile, const TrackMetaData& track);
    /// Tells the player so, too.
    bool IsCurrentVehicleUnavailable() const;
    /// Returns how much was taken: all of the track's energy cost, or nothing.
    int TakeEnergy(const TrackMetaData& track) const;
    /// Names the first good that is short in a dialog.
    bool IsCostUnaffordable(const TrackMetaData& track, int energyTaken) const;
    void StartRace(const TrackMetaData& track, int energyTaken);

    TrackListState& trackListState;
    VisualVehicleSelectionScreenState& carousel;
    std::map<std::string, Engine::Ref<HomeTrackButton>> trackButtons;  ///< The tiles of this visit, by track ID.
    int64_t previousTracksUpdate = 0;                                  ///< Server seconds.
    bool TrackButtonActive = false;                                    ///< A tap is being acted on.
};

class VisualRaceScreenState final : public VisualTrackScreenState {
public:
    using VisualTrackScreenState::VisualTrackScreenState;

    void OnEnter() override;
};

class VisualChallengeScreenState final : public VisualTrackScreenState {
public:
    using VisualTrackScreenState::VisualTrackScreenState;

    void OnEnter() override;
};

}  // namespace Brimvale
