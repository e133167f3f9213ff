#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "core/game.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/scene/game_object.h"
#include "race/ai/ai_data.h"
#include "race/ai/hard_coded_ai_data_files.h"
#include "race/ghost/battle_record.h"
#include "race/i_battle_collectible.h"
#include "server/config/configuration.h"
#include "server/rules/result_checks.h"
#include "track/i_road_generator.h"
#include "track/i_track_events.h"
#include "track/road_util.h"
#include "track/track_data_manager.h"
#include "track/world_configuration.h"
#include "vehicle/tuning/car_configuration.h"
#include "vexel_tool/checks/asset_check_parts.h"

namespace Brimvale::Tool::Checks {
namespace {

namespace fs = std::filesystem;

constexpr int kRowSlack = 2;  ///< Rows a table may differ from its lap by, for the last metres.
/// Of a table's rows. A table keeps hints only where they pay, and leaves the braking to the driver, so a fresh one has
/// hints in at least 15 % of them; far fewer means it was learned from too little driving.
constexpr double kLeastLearnedShare = 0.1;
constexpr float kFinishSlack = 25;       ///< Metres; a sample is taken every tenth of a second, at any speed.
constexpr float kFlightUncertainty = 2;  ///< How far a flight may carry beyond its estimate.
constexpr double kFigureSlack = 0.5;     ///< Of the figures that the backend keeps of tracks and cars.
constexpr double kMultiplierSlack = 1e-3;
constexpr double kPlaceSlack = 1.5;  ///< Metres, of where a token or a ramp lies along the road.
constexpr double kDegrees = 180 / 3.14159265358979;
constexpr const char* kRerecord = "; run vexel-tool record-ghosts";
constexpr const char* kRelearn = "; run vexel-tool learn-hints";
constexpr const char* kTakeOffEvent = "takeoff";  ///< Of the pieces from which a jump track scores a flight.

struct Road {
    std::vector<RoadPiece> Pieces;
    float Length = 0;     ///< All of it. A car may run on past the line of a road that does not close.
    float LapLength = 0;  ///< To where a lap is counted, by which results are judged.
    int Laps = 0;
};

std::optional<Road> RoadOf(const Game& game, const std::string& trackID) {
    const TrackConfiguration* track = game.FindTrackConfig(trackID);
    if (!track || !track->RoadGenerator) return std::nullopt;
    Road road{.Pieces = track->RoadGenerator()->Generate(), .Laps = track->Laps};
    road.Length = RoadUtil::TotalDistance(road.Pieces);
    const Engine::GameObject* root = TrackDataManager::GetTrackRoot(trackID);
    road.LapLength = LapDistance(road.Pieces, root ? root->GetComponent<ITrackEvents>() : nullptr);
    return road;
}

float HeightOf(Math::Vector3 point) {
    return Math::Vector3::Dot(point, WorldConfig.Up);
}

/// Where along the road a point lies, by the road piece nearest to it.
float DistanceAlong(std::span<const RoadPiece> road, Math::Vector3 point) {
    const auto nearness = [&](const RoadPiece& piece) {
        return ((piece.Road.start + piece.Road.end) * 0.5f - point).magnitude();
    };
    const RoadPiece& nearest = *std::ranges::min_element(road, {}, nearness);
    return RoadUtil::WSPositionToDistanceApprox(nearest, point);
}

/// The ramp of the first run of pieces that start a flight, as the backend keeps it.
std::optional<Server::Ramp> RampOf(std::span<const RoadPiece> road) {
    const auto first = std::ranges::find(road, kTakeOffEvent, &RoadPiece::EventID);
    if (first == road.end()) return std::nullopt;
    const auto beyond = std::find_if(first, road.end(), [](const RoadPiece& p) { return p.EventID != kTakeOffEvent; });
    Server::Ramp ramp{.From = first->Distance, .Lip = std::prev(beyond)->Distance + std::prev(beyond)->Length()};
    for (auto piece = first; piece != beyond; ++piece) {
        const double rise = Math::Vector3::Dot(piece->Road.normalized(), WorldConfig.Up);
        ramp.PitchDegrees = std::max(ramp.PitchDegrees, std::asin(std::clamp(rise, -1.0, 1.0)) * kDegrees);
    }
    const float lip = HeightOf(std::prev(beyond)->Road.end);
    float lowest = lip;
    for (auto piece = beyond; piece != road.end(); ++piece) {
        if (!piece->NonCollidableTrack)
            lowest = std::min({lowest, HeightOf(piece->Road.start), HeightOf(piece->Road.end)});
    }
    ramp.Drop = lip - lowest;
    return ramp;
}

/// The steepest rise of the whole road and the drop from its highest point to its lowest, as the backend keeps them.
Server::Ramp HillsOf(std::span<const RoadPiece> road) {
    Server::Ramp hills;
    float highest = -INFINITY;
    float lowest = INFINITY;
    for (const RoadPiece& piece : road) {
        if (piece.NonCollidableTrack) continue;
        const double rise = Math::Vector3::Dot(piece.Road.normalized(), WorldConfig.Up);
        hills.PitchDegrees = std::max(hills.PitchDegrees, std::asin(std::clamp(rise, -1.0, 1.0)) * kDegrees);
        highest = std::max({highest, HeightOf(piece.Road.start), HeightOf(piece.Road.end)});
        lowest = std::min({lowest, HeightOf(piece.Road.start), HeightOf(piece.Road.end)});
    }
    if (lowest <= highest) hills.Drop = highest - lowest;
    return hills;
}

bool IsAction(char c) {
    return c == '@' || c == 'A' || c == 'C' || c == 'E' || c == 'K';
}

bool IsScore(char c) {
    return c >= 'a' && c <= 'a' + AIData::MaxSpeedPenalty;
}

/// Rows of whole cells, each an action and a score; line breaks carry no meaning.
void CheckHintTable(const std::string& file, const std::string& text, float roadLength, AssetProblems& problems) {
    std::string cells;
    std::ranges::copy_if(text, std::back_inserter(cells), [](char c) { return c != '\n' && c != '\r'; });
    constexpr auto kRowChars = std::size_t{AIData::NumEntriesPerString} * std::size_t{AIData::NumBytesPerEntry};
    if (cells.size() % kRowChars != 0) problems.Add(file, "rows", "end in an incomplete row");

    const std::size_t rows = cells.size() / kRowChars;
    const auto expected = static_cast<std::size_t>(roadLength / AIData::DistanceStepSize) + 1;
    if (rows + kRowSlack < expected || rows > expected + kRowSlack) {
        problems.Add(
            file, "rows",
            fmt::format("are {} for a road of {:.0f} m, which needs {}{}", rows, roadLength, expected, kRelearn));
    }
    std::size_t learned = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        bool rowLearned = false;
        for (std::size_t cell = 0; cell < kRowChars; cell += 2) {
            const char action = cells[row * kRowChars + cell];
            const char score = cells[row * kRowChars + cell + 1];
            if (!IsAction(action) || !IsScore(score) || (action == '@' && score != 'a')) {
                problems.Add(file, fmt::format("row {}", row + 1),
                             fmt::format("holds \"{}{}\", which is no hint", action, score));
                return;
            }
            rowLearned = rowLearned || action != '@';
        }
        learned += rowLearned ? 1 : 0;
    }
    if (static_cast<double>(learned) <= kLeastLearnedShare * static_cast<double>(rows)) {
        problems.Add(file, "rows", fmt::format("have hints in only {} of {}{}", learned, rows, kRelearn));
    }
}

/// Why a record no longer fits its road, if it does not: it must keep to the road and end at the finish.
std::optional<std::string> StaleReason(const std::vector<std::uint8_t>& bytes, const Road& road) {
    BattleRecord record("", "", "", 0, 0, bytes);
    try {
        record.Deserialize(road.Pieces);
    } catch (const SerializationError& fault) {
        return fault.what();
    }
    const auto ticksPerSecond = static_cast<float>(record.Header().GameTicksPerSec);
    std::optional<float> previous;
    float lapStart = 0;
    float furthest = 0;
    float flown = 0;  // Since the last sample on the road, counted as if straight along it.
    for (const RecordFrame& frame : record.RecordFrames()) {
        const auto* sample = std::get_if<InterpolationFrame>(&frame);
        if (const auto* flight = std::get_if<SimulationFrame>(&frame); flight && ticksPerSecond > 0) {
            const auto ticks = static_cast<float>(flight->PreTickCount + flight->TickCount + 1);
            flown += flight->StartVelocity.magnitude() * ticks / ticksPerSecond;
        }
        if (!sample) continue;
        flown = 0;
        const float distance = sample->TrackDistance;
        if (distance > road.Length + kFinishSlack) {
            return fmt::format("it reaches {:.0f} m along a road of {:.0f} m", distance, road.Length);
        }
        if (!previous) {
            lapStart = distance > road.Length / 2 ? -road.Length : 0;  // It starts behind the line.
        } else if (distance < *previous - road.Length / 2) {
            lapStart += road.Length;
        }
        previous = distance;
        furthest = lapStart + distance;
    }
    // A record that ends in the air crosses the line in flight, and the flight is only known roughly.
    // Round a closed road the finish is the start; an open one is raced once, to its line.
    const float finish = road.Length * static_cast<float>(road.Laps - 1) + road.LapLength;
    const float shortfall = finish - furthest;
    if (shortfall < -kFinishSlack || shortfall > kFinishSlack + kFlightUncertainty * flown) {
        return fmt::format("it ends at {:.0f} m, but the finish is at {:.0f} m", furthest, finish);
    }
    return std::nullopt;
}

void CheckGhostsOfRoad(const std::string& file, const std::vector<Server::Ghost>& ghosts, const Road& road,
                       AssetProblems& problems) {
    for (std::size_t index = 0; index < ghosts.size(); ++index) {
        const std::string field = fmt::format("ghosts[{}].ghost", index);
        const auto bytes = Engine::DecodeBase64(ghosts[index].Recording);
        if (!bytes) {
            problems.Add(file, field, "is not Base64");
        } else if (const auto reason = StaleReason(*bytes, road)) {
            problems.Add(file, field, "no longer fits the road: " + *reason + kRerecord);
        }
    }
}

}  // namespace

void CheckHintTables(const Game& game, const fs::path& root, AssetProblems& problems) {
    std::vector<std::string> missing;
    for (const char* trackID : HardCodedAIDataFiles::kTrackIds) {
        const std::optional<Road> road = RoadOf(game, trackID);
        for (const char* carAIType : HardCodedAIDataFiles::kCarAITypes) {
            const std::string file = HardCodedAIDataFiles::FileName(trackID, carAIType);
            if (!fs::exists(root / file)) {
                missing.push_back(file);
            } else if (!road) {
                problems.Add(file, "", fmt::format("is for {}, which is no track", trackID));
            } else {
                try {
                    CheckHintTable(file, Engine::ReadFile(root / file, HardCodedAIDataFiles::kMostFileBytes),
                                   road->Length, problems);
                } catch (const Engine::FileTooLarge&) {
                    problems.Add(
                        file, "",
                        fmt::format("is larger than any table, {} bytes", HardCodedAIDataFiles::kMostFileBytes));
                }
            }
        }
    }
    const std::size_t tables =
        std::size(HardCodedAIDataFiles::kTrackIds) * std::size(HardCodedAIDataFiles::kCarAITypes);
    if (missing.size() == tables) {
        problems.Notes.push_back("No hint table ships, so the computer drivers decide alone" + std::string(kRelearn) +
                                 ".");
        return;
    }
    for (const std::string& file : missing) problems.Add(file, "", std::string("is missing") + kRelearn);
}

/// Where the tokens and the ramp lie, by which the backend judges how soon a result may claim them.
void CheckRoadFigures(const Server::TrackRules& track, const TrackConfiguration& raced, const Road& road,
                      AssetProblems& problems) {
    const std::string field = track.ShortCode + ".";
    std::vector<double> tokens;
    for (const IBattleCollectible* collectible : raced.Collectibles)
        tokens.insert(tokens.end(), collectible->Value(), DistanceAlong(road.Pieces, collectible->Position()));
    std::ranges::sort(tokens);
    const bool tokensDiffer = tokens.size() != track.TokenDistances.size() ||
                              !std::ranges::equal(tokens, track.TokenDistances,
                                                  [](double a, double b) { return std::abs(a - b) <= kPlaceSlack; });
    if (tokensDiffer) {
        std::vector<int> metres;
        for (const double distance : tokens) metres.push_back(static_cast<int>(std::floor(distance)));
        problems.Add("backend/tracks.json", field + "tokens",
                     fmt::format("are at {} m, but the game has them at {} m", fmt::join(track.TokenDistances, ", "),
                                 fmt::join(metres, ", ")));
    }

    const std::optional<Server::Ramp> ramp = track.Type == Server::TrackType::Jump ? RampOf(road.Pieces) : std::nullopt;
    const auto describe = [](const std::optional<Server::Ramp>& r) {
        return r ? fmt::format(R"({{"from": {:.0f}, "lip": {:.0f}, "pitch": {:.1f}, "drop": {:.1f}}})",
                               std::floor(r->From), std::ceil(r->Lip), r->PitchDegrees, r->Drop)
                 : std::string("none");
    };
    const auto near = [](const Server::Ramp& a, const Server::Ramp& b) {
        return std::abs(a.From - b.From) <= kPlaceSlack && std::abs(a.Lip - b.Lip) <= kPlaceSlack &&
               std::abs(a.PitchDegrees - b.PitchDegrees) <= kPlaceSlack && std::abs(a.Drop - b.Drop) <= kPlaceSlack;
    };
    if (ramp.has_value() != track.Jump.has_value() || (ramp && !near(*ramp, *track.Jump))) {
        problems.Add("backend/tracks.json", field + "ramp",
                     fmt::format("is {}, but the game's is {}", describe(track.Jump), describe(ramp)));
    }
    const Server::Ramp hills = HillsOf(road.Pieces);
    if (std::abs(hills.PitchDegrees - track.Hills.PitchDegrees) > kPlaceSlack ||
        std::abs(hills.Drop - track.Hills.Drop) > kPlaceSlack) {
        problems.Add(
            "backend/tracks.json", field + "hills",
            fmt::format(
                R"(are {{"pitch": {:.1f}, "drop": {:.1f}}}, but the game's are {{"pitch": {:.1f}, "drop": {:.1f}}})",
                track.Hills.PitchDegrees, track.Hills.Drop, hills.PitchDegrees, hills.Drop));
    }
}

void CheckRaceFigures(const Game& game, const fs::path& root, AssetProblems& problems) {
    const Server::Configuration config = Server::Configuration::Load(root / "backend");
    const auto differs = [&](const std::string& file, const std::string& field, double stated, double actual,
                             double slack = kFigureSlack) {
        if (std::abs(stated - actual) > slack) {
            problems.Add(file, field, fmt::format("is {:g}, but the game's figure is {:g}", stated, actual));
        }
    };
    for (const Server::TrackRules& track : config.Tracks) {
        const TrackConfiguration* raced = game.FindTrackConfig(track.ShortCode);
        if (!raced) {
            problems.Add("backend/tracks.json", track.ShortCode, "is no track of the game");
            continue;
        }
        const std::string field = track.ShortCode + ".";
        // A ghost track is raced on the road of a sub-track.
        if (const std::optional<Road> road = track.SubTracks.empty() ? RoadOf(game, track.ShortCode) : std::nullopt) {
            differs("backend/tracks.json", field + "lapLength", static_cast<double>(track.LapLength),
                    std::round(road->LapLength));
            differs("backend/tracks.json", field + "laps", static_cast<double>(track.Laps), road->Laps);
        }
        differs("backend/tracks.json", field + "players", static_cast<double>(track.Players), raced->MaxPlayers);
        if (const std::optional<Road> road = track.SubTracks.empty() ? RoadOf(game, track.ShortCode) : std::nullopt)
            CheckRoadFigures(track, *raced, *road, problems);
    }
    differs("backend/tracks.json", "gravity of the race", Server::kRaceGravity, WorldConfig.GravityMagnitude);
    for (const Server::CarRules& car : config.Cars) {
        const auto found = Game::AllCarConfigsByVehicleID().find(car.ShortCode);
        if (found == Game::AllCarConfigsByVehicleID().end()) {
            problems.Add("backend/cars.json", car.ShortCode, "is no car of the game");
            continue;
        }
        const CarConfiguration& own = *found->second;
        differs("backend/cars.json", car.ShortCode + ".topSpeedMph", car.TopSpeedMph,
                own.MaxSpeedMetersPerSec / Math::Util::kMPHToMetersPerSec);
        differs("backend/cars.json", car.ShortCode + ".stuntPointsMultiplier", car.StuntPointsMultiplier,
                own.StuntPointsMultiplier, kMultiplierSlack);
    }
}

void CheckSeedGhosts(const Game& game, const fs::path& root, AssetProblems& problems) {
    const fs::path backend = root / "backend";
    const Server::Configuration config = Server::Configuration::Load(backend);
    const std::vector<std::string> roads = GhostRoads(Engine::ReadJsonFile(backend / "tracks.json"));
    for (const auto& [road, ghosts] : config.SeedGhosts) {
        if (std::ranges::find(roads, road) == roads.end()) {
            problems.Add("backend/ghosts/" + road + ".json", "", "is for a road that serves no ghosts");
        }
    }
    for (const std::string& roadID : roads) {
        const std::string file = "backend/ghosts/" + roadID + ".json";
        const auto seeds = config.SeedGhosts.find(roadID);
        const std::optional<Road> road = RoadOf(game, roadID);
        if (!road) {
            problems.Add("backend/tracks.json", roadID, "serves ghosts but is no track");
        } else if (seeds == config.SeedGhosts.end() || seeds->second.empty()) {
            problems.Add(file, "ghosts", std::string("is missing, though the road serves ghosts") + kRerecord);
        } else {
            CheckGhostsOfRoad(file, seeds->second, *road, problems);
        }
    }
}

}  // namespace Brimvale::Tool::Checks
