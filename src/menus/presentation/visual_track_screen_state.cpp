/*
 * Runs the track lists of the race and challenge screens, from their tiles to the start of a race.
 * About once a second the list is sorted and each tile refilled, with availability, attempts and
 * bonus worked out from the account and the current time. A tap takes the energy at once, lets the
 * hub count it down, and then checks again before the race starts. TrackButtonActive blocks
 * further taps in the meantime. The car carousel is entered and left together with these screens.
 */
#include "menus/presentation/visual_track_screen_state.h"

#include "core/game.h"
#include "core/logging/logger.h"
#include "core/startup/game_configuration.h"
#include "core/startup/game_manager.h"
#include "core/util/format.h"
#include "engine/base/settings.h"
#include "menus/flow/main_menu_state.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/track_status.h"
#include "menus/presentation/visual_vehicle_selection_screen_state.h"
#include "menus/screens/track_list_state.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend_time.h"
#include "track/authored/track_component.h"
#include "track/procedural/procedural_track_component.h"
#include "track/track_data_manager.h"
#include "widgets/common/ui.h"
#include "widgets/dialogs/not_enough_currency_dialog.h"
#include "widgets/home/home_track_button.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {
namespace {

/// The type of each track that the scene can race.
std::map<std::string, TrackType> GenerateTracksDictionary() {
    std::map<std::string, TrackType> types;
    // If two configurations share an id, the later one decides the type.
    for (const TrackConfiguration& track : GameManager::Instance()->FindTracks())
        types[track.TrackID] = track.TrackType;
    return types;
}

SpritePtr PictureOf(const std::string& trackID) {
    // Authored tracks come first; the generated ones are searched only when that finds nothing.
    // Empty entries among the roots are skipped, and an id found in neither gives no picture.
    if (const TrackComponent* track = TrackDataManager::GetTrackComponent(trackID)) return track->TrackImage;
    // A generated road has no authored track, but its tile still wants a picture.
    for (const Engine::Ref<Engine::GameObject>& root : GameConfiguration::Instance()->tracks) {
        const auto* procedural = root ? root->GetComponentInChildren<ProceduralTrackComponent>() : nullptr;
        if (procedural && procedural->TrackID == trackID) return procedural->TrackImage;
    }
    return nullptr;
}

}  // namespace

VisualTrackScreenState::VisualTrackScreenState(TrackListState& trackListState,
                                               VisualVehicleSelectionScreenState& carousel)
    : MenuView(trackListState.Game), trackListState(trackListState), carousel(carousel) {}

void VisualTrackScreenState::OnEnter() {
    // The carousel is a state of its own, but here it is driven by hand as part of this screen, so
    // OnExit must leave it again.
    carousel.OnEnter();
    SetShown(Hub().raceScreenGO, true);
    Hub().MainmenuLoaded();
    // A tap still being handled when the screen was last left must not block the tiles of this
    // visit.
    TrackButtonActive = false;
}

void VisualTrackScreenState::OnExit() {
    SetShown(Hub().raceScreenGO, false);
    // The map is emptied before the tiles are destroyed, so it never holds a destroyed one. The
    // next visit makes new tiles.
    for (const auto& [trackID, tile] : std::exchange(trackButtons, {})) Engine::Destroy(&tile->Object());
    carousel.OnExit();
}

void VisualTrackScreenState::VisualFrameUpdate(float /*elapsedFrameTime*/) {
    OfferRetry(trackListState.Timeouted, trackListState.LoadTracksListAction);
    // Taking the refusal out of the logic state makes the dialog open once and not in every frame.
    if (auto refusal = std::exchange(trackListState.StartRefusal, std::nullopt))
        Hub().OpenNetworkProblemDialog(std::move(refusal), nullptr, [] {});
    if (trackListState.Timeouted) return;
    ShowPlayerName();
    UpdateTracksList();
}

void VisualTrackScreenState::UpdateTracksList() {
    const int64_t now = BackendTime::NowSeconds();
    // Time is in whole seconds, so frames within the same second return here, and the countdowns
    // on the tiles move in steps of a second.
    if (!trackListState.Tracks || now <= previousTracksUpdate) return;
    previousTracksUpdate = now;

    const std::map<std::string, TrackType> types = GenerateTracksDictionary();
    // Sorts the logic state's own list in place. The scene's type for a track outranks the one
    // that came with the list, which serves only for tracks the scene does not know.
    std::ranges::stable_sort(*trackListState.Tracks, {}, [&](const TrackMetaData& track) {
        const auto type = types.find(track.TrackID);
        return TrackListRank(track, type == types.end() ? track.Type : type->second, Account(), now);
    });
    for (const TrackMetaData& track : *trackListState.Tracks) {
        if (const auto type = types.find(track.TrackID); type != types.end()) {
            HomeTrackButton& tile = TileFor(track);
            // Moving each tile to the end in list order leaves the tiles arranged like the sorted
            // list, including those made in earlier passes.
            tile.Object().SetAsLastSibling();
            FillTile(tile, track, type->second, now);
        } else {
            RemoveTile(track.TrackID);
        }
    }
}

HomeTrackButton& VisualTrackScreenState::TileFor(const TrackMetaData& track) {
    if (const auto known = trackButtons.find(track.TrackID); known != trackButtons.end()) return *known->second;
    HomeTrackButton& tile = Engine::Instantiate(*Hub().homeTrackButtonTemplate, Hub().homeTracksRoot);
    tile.Object().Name = track.TrackID;
    // The track is copied, because its list is sorted and replaced.
    tile.ActivateTrackButton->Clicked.Add([this, &tile, track] { OnTileTapped(tile, track); });
    trackButtons[track.TrackID] = &tile;
    return tile;
}

void VisualTrackScreenState::RemoveTile(const std::string& trackID) {
    // Takes the entry out of the map while its tile can still be reached. A track that never had a
    // tile ends here, so the warning comes once for a removed tile and not every second.
    const auto tile = trackButtons.extract(trackID);
    if (!tile) return;
    Engine::Destroy(&tile.mapped()->Object());
    Game.Logger().LogWarning(Format("No track configuration found for existing button with TrackID = {0}", trackID));
}

void VisualTrackScreenState::FillTile(HomeTrackButton& tile, const TrackMetaData& track, TrackType configuredType,
                                      int64_t now) const {
    tile.SetGhostTrack(track.IsGhostTrack);
    tile.SetTrackType(configuredType);
    tile.SetTrackName(track.Name);
    tile.SetTrackImage(PictureOf(track.TrackID));
    tile.SetNewTrackHighlightVisible(track.NeedsNewTrackHighlight);
    tile.TrackCostField->SetAmount(&Account().VirtualGoods, &track.Cost);

    // Without a record the field is hidden and its text emptied, since a reused tile may still
    // carry an old one.
    const std::optional<std::string> record = TrackRecordText(track);
    tile.SetTrackRecordVisible(record.has_value());
    tile.SetTrackRecordText(record.value_or(""));

    // Worked out anew in each pass, because it depends on the time as well as on the account.
    const TrackStatus status = SolveTrackStatus(track, Account(), now);
    tile.SetVirtualGoodIsLocked(status.Locked);
    tile.SetTrackIsAvailable(status.Available);
    tile.SetRotationRemaining(status.RotationRemaining);
    tile.SetAttemptsCount(status.AttemptsCount);
    tile.SetAttemptsCooldown(status.AttemptsCooldown);
    tile.SetBonusIsEnabled(status.BonusIsEnabled);
    tile.SetBonusRemaining(status.BonusRemaining);
    if (tile.BonusAmountField) {
        tile.BonusAmountField->SetAmount(status.BonusIsEnabled ? &track.BonusReward : nullptr, nullptr);
    }
}

void VisualTrackScreenState::OnTileTapped(const HomeTrackButton& tile, const TrackMetaData& track) {
    // Reads the state last written to the tile, which can be up to about a second old.
    if (TrackButtonActive || tile.VirtualGoodIsLocked() || !tile.TrackIsAvailable()) return;
    if (IsCurrentVehicleUnavailable()) return;
    // Set before the energy is taken, so that a second tap during the countdown cannot take it
    // twice.
    TrackButtonActive = true;
    const int energyTaken = TakeEnergy(track);
    Hub().DecreaseEnergyValue(energyTaken, true, [this, track, energyTaken] { StartRace(track, energyTaken); });
}

bool VisualTrackScreenState::IsCurrentVehicleUnavailable() const {
    if (carousel.CurrentVehicleLocked()) SetShown(Hub().VehicleLockedDialog, true);
    // Asked at the tap and again before the start, as the carousel can be turned in between. The
    // dialog opens each time the answer is yes.
    return carousel.CurrentVehicleLocked();
}

int VisualTrackScreenState::TakeEnergy(const TrackMetaData& track) const {
    int cost = 0;
    // Too little energy takes nothing and raises no complaint yet. With 3 energy and a cost of 5
    // this returns 0, and IsCostUnaffordable later finds 3 + 0 below 5 and opens the dialog.
    if (!track.Cost.TryGetValue(Currency::kEnergy, cost) || Account().energy() < cost) return 0;
    Account().energy() -= cost;
    EnergySpentOnTrack();
    return cost;
}

bool VisualTrackScreenState::IsCostUnaffordable(const TrackMetaData& track, int energyTaken) const {
    const auto& balances = Account().CurrenciesByShortCode;
    for (const auto& [shortCode, cost] : track.Cost) {
        const auto balance = balances.find(shortCode);
        // Energy taken at the tap is added back for the comparison. From 6 energy a cost of 5
        // leaves 1, and 1 + 5 covers the cost, where 1 alone would be refused.
        const int alreadyPaid = shortCode == Currency::kEnergy ? energyTaken : 0;
        if (balance == balances.end() || balance->second + alreadyPaid < cost) {
            // Only the first currency that falls short is reported. One missing from the balances
            // counts as short.
            Hub().notEnoughCurrencyDialog->Open(shortCode);
            return true;
        }
    }
    return false;
}

// The energy has been counting down since the tap, while the arrows still worked and the menu could be left.
void VisualTrackScreenState::StartRace(const TrackMetaData& track, int energyTaken) {
    // The order matters: once the menu has been left, the later checks do not run and so open no
    // dialogs over another screen.
    if (!Game.GameState.IsInState<MainMenuState>() || IsCostUnaffordable(track, energyTaken) ||
        IsCurrentVehicleUnavailable()) {
        TrackButtonActive = false;
        return;
    }
    // The tiles stay blocked until the logic state calls back or the screen is entered again.
    trackListState.PlayGameAction(track, [this] { TrackButtonActive = false; });
    TrackButtonClicked();
}

void VisualRaceScreenState::OnEnter() {
    VisualTrackScreenState::OnEnter();
    Hub().HighlightRaceScreenButton();
}

void VisualChallengeScreenState::OnEnter() {
    // Entering counts as the visit, so the badge goes at once.
    Engine::Settings::Shared().SetInt(MenuManager::VisitedChallengesString, 1);
    SetShown(Hub().ChallengesNewStuffElement, false);
    VisualTrackScreenState::OnEnter();
    Hub().HighlightChallengesScreenButton();
}

}  // namespace Brimvale
