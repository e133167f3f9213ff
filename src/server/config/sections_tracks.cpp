/*
 * Turns the track list into TrackRules and a reduced JSON form, and reads a list of seed ghosts.
 * ReadTracks goes through its list twice: first each entry passes through ReadTrack, which fills
 * one TrackRules by way of ReadRewards, ReadLimits and ReadRoad, and then through SentForm; after
 * that the links between tracks are checked. Catalogue and chests must be in the Configuration
 * before ReadTracks runs, and cars before ReadSeedGhosts, because names are looked up there.
 */
#include <algorithm>
#include <functional>

#include "server/config/sections.h"

namespace Server::Sections {
namespace {

// The shift needs the 64-bit operand, since a plain int cannot be shifted by 40.
constexpr Range kMoment = {.Min = 0, .Max = int64_t{1} << 40};
constexpr Range kRoadLength = {.Min = 1, .Max = 1'000'000};  ///< Metres.
// Bounds the laps as well as the players.
constexpr Range kRacers = {.Min = 1, .Max = 64};
constexpr double kSteepest = 89;            ///< Degrees of a ramp.
constexpr int64_t kLongestRun = 24 * 3600;  ///< Seconds.

// Builds the key names from the prefix, so "rotation" reads rotationStart, rotationDuration and
// rotationCycle. Each is 0 when absent.
Schedule ReadSchedule(ObjectReader& limits, const std::string& prefix) {
    return {.Start = limits.Integer(prefix + "Start", kMoment, 0),
            .Duration = limits.Integer(prefix + "Duration", {}, 0),
            .Cycle = limits.Integer(prefix + "Cycle", {}, 0)};
}

// Takes the reader by value, so that ReadTrack can pass the result of Object directly.
void ReadLimits(ObjectReader limits, const Configuration& config, TrackRules& track) {
    track.Rotation = ReadSchedule(limits, "rotation");
    track.Bonus = ReadSchedule(limits, "bonus");
    track.BonusReward = ReadGoods(limits.Object("bonusRewardGoods"), config);
    track.UnlockDuringBonus = limits.Flag("unlockDuringBonus");
    track.AttemptsCount = limits.Integer("attemptsCount", {}, 0);
    track.AttemptsCooldown = limits.Integer("attemptsCooldown", {}, 0);
    limits.RejectUnknownKeys();
}

void ReadRewards(ObjectReader& entry, const Configuration& config, TrackRules& track) {
    for (const ObjectReader& bag : entry.Objects("rewardGoods")) track.Rewards.push_back(ReadGoods(bag, config));

    track.Chests = entry.Texts("chests");
    entry.Check(track.Chests.size() <= kCountedPlaces, "chests", "can reward only the first four places");
    for (const std::string& chest : track.Chests)
        entry.Check(Find(config.Chests, chest), "chests", "names an unknown chest");

    track.Thresholds = entry.Integers("thresholds");
    // Relies on ReadTrack having set the type already. Both sides must agree: a normal track with
    // thresholds fails, and so does any other type without them.
    entry.Check(track.Thresholds.empty() == (track.Type == TrackType::Normal), "thresholds",
                "must be given for challenges, and only for them");
    // Looks for a neighbour pair in which the first is not greater than the second, so equal
    // values fail too: 300, 200, 100 passes and 300, 300, 100 does not. An empty list passes.
    entry.Check(std::ranges::adjacent_find(track.Thresholds, std::less_equal()) == track.Thresholds.end(), "thresholds",
                "must descend");
}

/// A ghost track is raced on the road of its sub-track, and takes its length and laps from there.
void ReadRoad(ObjectReader& entry, TrackRules& track) {
    // SubTracks must be filled before this runs. For a ghost track, LapLength and Laps keep their
    // initial values.
    if (track.SubTracks.empty()) {
        track.LapLength = entry.Integer("lapLength", kRoadLength);
        track.Laps = entry.Integer("laps", kRacers, 1);
    }
    track.Players = entry.Integer("players", kRacers, 1);
    for (const int64_t metres : entry.Integers("tokens", {.Max = kRoadLength.Max}))
        track.TokenDistances.push_back(static_cast<double>(metres));
    // Two tokens at the same distance are allowed.
    entry.Check(std::ranges::is_sorted(track.TokenDistances), "tokens", "must be in the order of the road");
    // Other types may have tokens too; only a collect track must.
    entry.Check(track.Type != TrackType::Collect || !track.TokenDistances.empty(), "tokens",
                "must be given for a collect track");
    if (entry.Has("ramp")) {
        ObjectReader ramp = entry.Object("ramp");
        constexpr auto kLength = static_cast<double>(kRoadLength.Max);
        track.Jump = Ramp{.From = ramp.Number("from", 0, kLength),
                          .Lip = ramp.Number("lip", 0, kLength),
                          .PitchDegrees = ramp.Number("pitch", 0, kSteepest),
                          .Drop = ramp.Number("drop", 0, kLength)};
        // A ramp may start at its lip, but not beyond it.
        ramp.Check(track.Jump->From <= track.Jump->Lip, "lip", "must not lie before the ramp's start");
        ramp.RejectUnknownKeys();
    }
    // Checked after the optional block above, so that it catches both a jump track without a ramp
    // and a ramp on another type.
    entry.Check(track.Jump.has_value() == (track.Type == TrackType::Jump), "ramp",
                "must be given for a jump track, and only for one");
    // Unlike a ramp, hills are optional on every type of track.
    if (entry.Has("hills")) {
        ObjectReader hills = entry.Object("hills");
        track.Hills = {.PitchDegrees = hills.Number("pitch", 0, kSteepest),
                       .Drop = hills.Number("drop", 0, static_cast<double>(kRoadLength.Max))};
        hills.RejectUnknownKeys();
    }
    // 0 stands for an absent key. A value in the file must lie between 1 and 86400, so it cannot
    // be mistaken for that.
    track.ScoredSeconds = entry.Integer("scoredSeconds", {.Min = 1, .Max = kLongestRun}, 0);
    entry.Check(track.ScoredSeconds == 0 || track.Type == TrackType::Distance, "scoredSeconds",
                "is only for a distance track");
}

TrackRules ReadTrack(ObjectReader& entry, const Configuration& config, std::set<std::string>& codes) {
    // Type and SubTracks are set here because ReadRewards and ReadRoad choose their rules by them.
    TrackRules track{
        .ShortCode = ReadUniqueCode(entry, "ShortCode", codes),
        .Type = static_cast<TrackType>(entry.Integer("type", {.Max = static_cast<int>(TrackType::Collect)}, 0)),
        .Unlockable = entry.Flag("unlockable"),
        .SubTracks = entry.Texts("subTracks"),
        .Cost = ReadPrice(entry.Object("costGoods"))};
    entry.Check(!track.Unlockable || Find(config.Catalogue, track.ShortCode), "unlockable",
                "needs a catalogue good of the same short code");
    // The flag and the list must agree, so later code can tell a ghost track by its sub-tracks
    // alone.
    entry.Check(entry.Flag("isGhostTrack") == !track.SubTracks.empty(), "subTracks",
                "must be given for ghost tracks, and only for them");
    ReadRewards(entry, config, track);
    ReadLimits(entry.Object("limits"), config, track);
    ReadRoad(entry, track);
    CheckTexts(entry, {"name", "displayCategory", "rewardDescription"});
    // This value and the two below are read but not stored in the rules. They stay in the raw
    // entry, and SentForm leaves them there.
    entry.Integer("ordinal", {}, 0);
    entry.Chance("ghostChance", 0);
    entry.Flag("testTrack");
    entry.RejectUnknownKeys();
    return track;
}

// Works on its own copy of the entry, since ReadTracks still reads subTracks from the reader
// afterwards.
Json SentForm(Json entry, const TrackRules& track) {
    for (const char* serverOnly : {"subTracks", "chests", "thresholds", "lapLength", "laps", "players", "tokens",
                                   "ramp", "hills", "scoredSeconds"})
        entry.erase(serverOnly);
    entry["rewardIsCumulative"] = false;
    // The first push_back creates the array, so a track without thresholds gets no
    // rewardThresholds from here. The descending order is kept.
    for (const int64_t threshold : track.Thresholds) {
        entry["rewardThresholds"].push_back({{"threshold", threshold},
                                             {"baseValue", 0},
                                             {"multiplier", 0},
                                             {"bonus", 0},
                                             {"clampMin", 0},
                                             {"clampMax", 0}});
    }
    return entry;
}

}  // namespace

void ReadTracks(ObjectReader& file, Configuration& config) {
    auto entries = file.Objects("tracks");
    std::set<std::string> codes;
    for (ObjectReader& entry : entries) {
        config.Tracks.push_back(ReadTrack(entry, config, codes));
        config.SentTracks.push_back(SentForm(entry.Raw(), config.Tracks.back()));
    }
    // A second pass, because a ghost track may name a track further down the list.
    for (ObjectReader& entry : entries) {
        for (const std::string& code : entry.Texts("subTracks")) {
            const TrackRules* road = Find(config.Tracks, code);
            // A sub-track must not have sub-tracks itself, so one step always leads to a road.
            // This also stops a track from naming itself.
            entry.Check(road && road->SubTracks.empty(), "subTracks",
                        "must name listed tracks that have a road of their own");
        }
    }
}

std::vector<Ghost> ReadSeedGhosts(ObjectReader& file, const Configuration& config) {
    std::vector<Ghost> ghosts;
    for (ObjectReader& entry : file.Objects("ghosts")) {
        ghosts.push_back({.DisplayName = entry.Text("displayName"),
                          .Car = entry.Text("carShortCode"),
                          .CarLevel = entry.Integer("carLevel"),
                          .TimeMs = entry.Integer("timeMS", {.Min = 1}),
                          .Recording = entry.Text("ghost")});
        // The ghost is already in the list, so the checks read it back from there.
        entry.Check(Find(config.Cars, ghosts.back().Car), "carShortCode", "names no car");
        entry.Check(Ghost::IsWellFormed(ghosts.back().Recording), "ghost", "is not a recording of this version");
        entry.RejectUnknownKeys();
    }
    return ghosts;
}

}  // namespace Server::Sections
