/*
 * Plays the first hour of a new account against an embedded backend on a virtual clock, for three
 * drivers with three random seeds each, and checks how soon the first rewards come. After an
 * opening race, each round reports and collects cards, handles chests, notes the cars owned and
 * then races again, so what one race earns is taken before the next. The rounds share one client,
 * one clock and one set of milestones, which the test compares with its limits.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/embedded_backend_host.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "race/battle_result.h"
#include "server/config/configuration.h"
#include "server/real_client.h"
#include "services/cards/reward_card.h"
#include "services/config/cloud_configuration.h"
#include "services/level_up/vehicle_level_up.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "track/track_meta_data.h"

namespace Testing {
namespace {

using namespace Brimvale;

constexpr const char* kStarterCar = "CAR_RAZORBACK";
constexpr const char* kTutorial = "TRACK_FREEWAYFEVER";
constexpr double kMenuSeconds = 30;      ///< Between races, with the wait and the countdown.
constexpr double kCountdownSeconds = 5;  ///< After the start is answered.
// Far beyond the hour, so the first real time replaces it, and a milestone that is missed fails
// the test's limit.
constexpr double kNever = 1e9;

struct Driver {
    const char* Name;
    double RaceSeconds;
    // Cumulative, from the first place on, so the figures must not fall. What is left after the
    // last is the chance of fourth.
    std::array<double, 3> ChanceOfPlaceOrBetter;
};

/// Minutes into the hour.
struct Milestones {
    double ChestOpened = kNever;
    double CarLevelled = kNever;
    double CardCollected = kNever;
    double SecondCar = kNever;
    int Races = 0;
    int EnergyBought = 0;
    int TimesOutOfEnergy = 0;  ///< With no coins for more either, so that only the free track is left.
};

/// A new player on the shipped backend, who races every open circuit in turn and takes what is free. They watch no
/// video, spend no gems and buy nothing but energy, for coins.
class FirstHour {
public:
    explicit FirstHour(const Driver& driver) : driver(driver) {}

    Milestones Play() {
        Race(kTutorial);
        // The time is checked before a race, so the last one may end after the hour, and what it
        // earns is not collected.
        while (Minutes() < 60) {
            TendCards();
            TendChests();
            NoteCars();
            Race(ChooseTrack());
        }
        return reached;
    }

private:
    double Minutes() const { return clock.SteadySeconds() / 60; }
    int64_t Now() const { return clock.UtcMs() / 1000; }
    // Called again in later rounds, but the minimum keeps the earliest time.
    void Reach(double& milestone) const { milestone = std::min(milestone, Minutes()); }

    void Race(const std::string& track) {
        // The countdown is held back until the start is answered, so that the backend sees it pass
        // before the race. For the quick driver a round takes 25 + 5 + 75 = 105 seconds.
        clock.Advance(kMenuSeconds - kCountdownSeconds);
        client.Get(backend.StartBattle(track, TrackType::Normal, kStarterCar, 1, {}));
        clock.Advance(kCountdownSeconds + driver.RaceSeconds);
        const double luck = Engine::Random::Shared().NextDouble();
        // The place is zero-based: the number of chances that the draw fails to beat. With 0.7,
        // 0.9 and 1, a draw of 0.8 gives 1, the second place; with all zeros each draw gives 3.
        const auto place =
            std::ranges::count_if(driver.ChanceOfPlaceOrBetter, [luck](double chance) { return luck >= chance; });
        client.Get(backend.SendBattleResult({.TrackID = track,
                                             .CarShortCode = kStarterCar,
                                             .Placement = static_cast<int>(place),
                                             .StuntPoints = 500,
                                             .TimeMS = static_cast<int>(driver.RaceSeconds * 1000),
                                             .CompletedRace = 1}));
        ++reached.Races;
    }

    std::string ChooseTrack() {
        auto tracks = client.Get(backend.GetTracksList());
        // Leaves the tracks that are open from the start, on no rotation and with a price to
        // enter.
        std::erase_if(tracks, [](const TrackMetaData& t) {
            return t.DisplayCategory != "tracks" || t.VirtualGoodUnlockable || t.Limits.RotationCycle > 0 ||
                   t.Cost.Count() == 0;
        });
        // The opening race has already been counted, so the turn starts at index 0. Races on the
        // free track count as well and move the turn on.
        const TrackMetaData& track = tracks.at(static_cast<size_t>(reached.Races - 1) % tracks.size());
        if (client.Account().energy() >= track.Cost["ENERGY"]) return track.TrackID;
        const bool bought = client.Get(backend.BuyVirtualGood({.shortCode = "ENERGY_SIP"}, 1));
        ++(bought ? reached.EnergyBought : reached.TimesOutOfEnergy);
        return bought ? track.TrackID : kTutorial;
    }

    void TendCards() {
        auto statuses = client.Account().RewardCardsRotationData;
        // The statuses are read anew after each report, as the judgement of the next one rests on
        // them. The limit ends a loop in which the server never takes up a report; the assertion
        // leaves this method alone, and the hour plays on.
        for (int reports = 0; const auto report = JudgeRewardCards(cards, statuses, Now()); ++reports) {
            ASSERT_LT(reports, 50) << "the client and the server disagree about " << report->CardShortCode;
            client.Get(backend.RewardCardTaskCompleted(report->CardShortCode, report->TaskIndex, report->Action));
            statuses = client.Account().RewardCardsRotationData;
        }
        for (const RewardCard& card : cards) {
            // Goes on from the first reward not yet collected until one is refused. Indexes below
            // the number of tasks belong to the tasks, and the one after them completes the card:
            // with three tasks, that is index 3.
            for (int index = statuses[card.ShortCode].CollectedCount;
                 client.Get(backend.RewardCardCollectReward(card.ShortCode, index)); ++index) {
                if (index == std::ssize(card.Tasks)) Reach(reached.CardCollected);
            }
        }
    }

    void TendChests() {
        auto chests = client.Account().RewardChests;
        // Shortest first, so that when nothing is unlocking, the quickest chest gets the turn.
        std::ranges::sort(chests, {}, &RewardChest::unlockDurationSeconds);
        for (const RewardChest& chest : chests) {
            if (chest.IsUnlocked(Now())) {
                ASSERT_TRUE(client.Get(backend.OpenTimedRewardChest(chest.slot)));
                client.Get(backend.AcknowledgeSeenLastOpenedRewardChestItems());
                Reach(reached.ChestOpened);
            } else {
                client.Get(backend.StartUnlockingTimedRewardChest(chest.slot));  // Refused while another unlocks.
            }
        }
    }

    void NoteCars() {
        const VirtualGoods owned = client.Account().VirtualGoods;
        if (VehicleLevelUp::SolveLevelUpInfo(*client.Constants, 1, owned[kStarterCar]).level > 1)
            Reach(reached.CarLevelled);
        // Counts kinds of car, not copies: more copies of the starter car raise its level but are
        // no second car.
        if (std::ranges::count_if(owned, [](const auto& good) { return good.first.starts_with("CAR_"); }) > 1)
            Reach(reached.SecondCar);
    }

    // Held by reference, so the driver must outlive this object.
    const Driver& driver;
    // The order of these members matters: the host needs the folder's path, the client needs the
    // host, and the cards need the client's constants and logger. They are destroyed in reverse,
    // so the client goes before its host, and the host before its folder.
    TempFolder folder;
    Engine::VirtualClock clock;
    Engine::ScopedClock scopedClock{clock};
    EmbeddedBackendHost host{Server::Configuration::DefaultFolder(), folder.Path()};
    RealClient client{host, Sdk::Pacing::Lockstep, "Newcomer"};
    IBackend& backend = client.Backend;
    std::vector<RewardCard> cards = BuildRewardCards(*client.Constants->GlobalConfiguration, client.Logger);
    Milestones reached;
};

TEST(FirstHour, RewardsComeEarlyAndEnergyNeverBlocksTheWay) {
    const Driver drivers[] = {
        {"quick", 75, {0.7, 0.9, 1}}, {"average", 85, {0.35, 0.65, 0.85}}, {"always last", 115, {0, 0, 0}}};
    // Outlives all nine runs, so the check at the end covers the errors of each.
    const LogCapture log;
    for (const Driver& driver : drivers) {
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            // Seeded anew for each run, so that its luck does not depend on the draws of the runs
            // before.
            Engine::Random::Shared() = Engine::Random(seed);
            const Milestones m = FirstHour(driver).Play();
            const std::string summary = fmt::format(
                "{}: chest {:.1f}, level {:.1f}, card {:.1f}, second car {:.1f} min; {} races, energy bought {} times, "
                "out {} times",
                driver.Name, m.ChestOpened, m.CarLevelled, m.CardCollected, m.SecondCar, m.Races, m.EnergyBought,
                m.TimesOutOfEnergy);
            std::puts(summary.c_str());
            // The latest of the four must come within 15 minutes, so a single late or missed one
            // fails.
            EXPECT_LE(std::max({m.ChestOpened, m.CarLevelled, m.CardCollected, m.SecondCar}), 15) << summary;
            EXPECT_EQ(m.TimesOutOfEnergy, 0) << summary;
        }
    }
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
