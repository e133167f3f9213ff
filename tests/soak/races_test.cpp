/*
 * Runs race after race in a single GameHost, with random cars, controls, resets and lengths, and
 * checks the cars after every step. Stepping the host fires LocalInputTicked, where a subscriber
 * writes the player's input, while a log listener counts errors on the side. The host is kept for
 * the whole run, so that memory which races fail to give back adds up and shows in a comparison of
 * the heap after a warm-up with the heap at the end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "services/account/currency.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "support/soak.h"
#include "track/track_meta_data.h"

namespace Brimvale {
namespace {

// A second in frames, since the limits below count steps and not clock time.
constexpr int kSecond = kFramesPerSec;

// uordblks leaves out the blocks that malloc maps separately, as it does for large ones, so hblkhd
// is added.
size_t BytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Fails the test when a car leaves the numbers, or a computer driver gets nowhere for long.
class RaceWatch {
public:
    // To be called once per step, as it counts frames by its calls. A failed ASSERT only leaves
    // this function; the caller's loop stops through HasFailure().
    void Look(const BattleState& race) {
        for (const auto& racer : race.Players()) {
            const Math::Vector3 position = racer->Car->CarPosition();
            // One NaN or infinity in either term makes the sum not finite, so a single check
            // covers position and speed.
            ASSERT_TRUE(std::isfinite(position.magnitude() + racer->Car->CarLinearVelocity())) << racer->Name;

            Landmark& landmark = landmarks[racer.get()];
            const bool excused =
                !racer->ComputerDriver() || racer->Finished || !race.BattleStarted() || race.BattleFinished();
            // The distance is taken from the landmark and not along the way driven, so a car that
            // circles within 100 units counts as stuck. Beyond that the landmark moves to the car
            // and its count starts again, at 1 after the increment below.
            if (excused || (position - landmark.Position).magnitude() > 100) landmark = {position, 0};
            ASSERT_LT(++landmark.FramesNear, 25 * kSecond) << racer->Name << " is stuck";
        }
    }

private:
    struct Landmark {
        Math::Vector3 Position;
        int FramesNear = 0;
    };
    // Keyed by the player's address, so a watch serves one race; the test makes a new one for
    // each.
    std::map<const BattlePlayer*, Landmark> landmarks;
};

TEST(Soak, RacesWithRandomControlsOnEveryTrackStaySoundAndLeakNothing) {
    GameHost host;
    Engine::Log::SetConsoleThreshold(Engine::LogType::Error);
    const Game& game = host.GetGame();
    BattleState& race = *game.GetAvailableState<BattleState>();
    Engine::Random random(1);
    int errors = 0;
    // Listens only once the host is built, so errors logged while it was being built are not
    // counted.
    const Engine::LogListener errorCounter(
        [&](Engine::LogType type, const std::string&) { errors += Engine::IsFailure(type); });

    // Lives outside the callback, so that a combination is held from tick to tick until the next
    // draw.
    uint8_t controls = 0;
    const Engine::Subscription masher = race.LocalInputTicked.Subscribe([&](IBattleInput& input) {
        constexpr uint8_t kThrottle = IBattleInput::AccelerateBit | IBattleInput::BoostBit;
        // A new draw comes in about one tick of 25. Seven draws in ten force throttle and boost on
        // top of the random bits, which keeps the car moving along the track.
        if (random.Value() < 0.04f)
            controls = static_cast<uint8_t>(random.Next()) | (random.Value() < 0.7f ? kThrottle : 0);
        input.Current = controls;
        for (auto&& pressed : input.ItemButtonDownFlags) pressed = random.Value() < 0.02f;
        for (auto&& released : input.ItemButtonUpFlags) released = random.Value() < 0.02f;
    });

    // A ghost track is entered through the backend, which charges for it. Energy comes back with time, but tickets
    // do not, and a race that is quit earns none: once the player has spent them, such a track gives its turn to the
    // next one.
    SignIn(host);
    const Engine::Future<std::vector<TrackMetaData>> listing = game.Backend.GetTracksList();
    host.RunUntil([&] { return listing.IsCompleted(); }, 10);
    ASSERT_TRUE(listing.Succeeded());
    std::set<std::string> payInTickets;
    for (const TrackMetaData& listed : listing.Value())
        if (listed.IsGhostTrack && listed.Cost.AmountOrZero(Currency::kTickets) > 0)
            payInTickets.insert(listed.TrackID);
    int ticketRaces = 0;

    constexpr int kWarmUpRaces = 50;
    const auto trackCount = static_cast<int>(game.TrackConfigs().size());
    const int races = Testing::Rounds(trackCount, 1000);
    size_t warmedUpBytes = 0;
    for (int number = 0; number < races && !HasFailure(); ++number) {
        // The account details may be gone after a race, and the ticket check below dereferences
        // them.
        if (!game.Player.accountDetails) SignIn(host);
        int trackIndex = number;
        // With 5 tracks, race 7 begins at index 2 and moves on to 3 if track 2 costs tickets and
        // none are left. The loop needs at least one track that takes no tickets to come to an
        // end.
        while (payInTickets.contains(game.TrackConfigs()[trackIndex % trackCount].TrackID) &&
               game.Player.accountDetails->tickets() == 0)
            ++trackIndex;
        const std::string track = game.TrackConfigs()[trackIndex % trackCount].TrackID;
        const std::string car =
            Game::AllCarConfigs[random.Range(0, static_cast<int>(Game::AllCarConfigs.size()))]->VehicleID;
        SCOPED_TRACE(fmt::format("race {}: {} on {}", number, car, track));
        // A ghost track is entered through the backend, which charges energy.
        host.App().SimulatedClock().Advance(3600);
        if (payInTickets.contains(track)) ++ticketRaces;
        RequestRace(host, {.TrackID = track, .CarID = car});

        RaceWatch watch;
        for (int frame = random.Range(1, Testing::Rounds(40, 150) * kSecond); frame > 0 && !HasFailure(); --frame) {
            host.App().Step();
            watch.Look(race);
            if (random.Value() < 0.0005f) race.ResetAction();
            // Leaves a finished race at most 3 seconds more. With 20 seconds to go the count drops
            // to 3 and then runs down, as min never raises it.
            if (race.BattleFinished()) frame = std::min(frame, 3 * kSecond);
        }
        race.QuitAction();
        // The condition is never true, so this just runs the host for 0.2 seconds after the quit,
        // before the heap is measured or the next race is requested.
        host.RunUntil([] { return false; }, 0.2f);
        // Taken after the 51st race, as numbers start at 0. A shorter run leaves 0, which skips
        // the comparison below.
        if (number == kWarmUpRaces) warmedUpBytes = BytesInUse();
    }

    EXPECT_EQ(errors, 0);
    RecordProperty("races_paid_in_tickets", std::to_string(ticketRaces));
    if (warmedUpBytes > 0) {
        RecordProperty("bytes_after_warm_up", std::to_string(warmedUpBytes));
        RecordProperty("bytes_at_end", std::to_string(BytesInUse()));
        // Allows less than a tenth of growth: 200 MB after the warm-up must stay below 220 MB.
        EXPECT_LT(BytesInUse(), warmedUpBytes + warmedUpBytes / 10);
    }
}

}  // namespace
}  // namespace Brimvale
