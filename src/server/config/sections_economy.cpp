/*
 * Reads the constants, catalogue, cars, economy, chests and leaderboard into one shared
 * Configuration, checking values on the way and keeping JSON copies in its Sent members, some with
 * keys removed. The order of calls matters: ReadCars parses the level mapping from SentConstants,
 * which ReadConstants fills, and looks up each car in the Catalogue, which ReadCatalogue fills.
 * Loot draws look up goods there too, so ReadChests also comes after ReadCatalogue. The helpers in
 * the unnamed namespace each turn one entry, line or score into a value.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "server/config/sections.h"

namespace Server::Sections {
namespace {

constexpr int kRarities = 5;
constexpr auto kLevels = static_cast<size_t>(kCarLevels);
constexpr Range kPositive = {.Min = 1};
constexpr double kFastestConceivableMph = 1000;
constexpr double kLargestMultiplier = 100;
constexpr double kMetresPerSecondPerMph = 0.44704;

// Reads a good except for its bundle and does not yet reject unknown keys; ReadCatalogue does both
// once all goods are known.
CatalogueGood ReadCatalogueGood(ObjectReader& entry, std::set<std::string>& codes) {
    CatalogueGood good{.ShortCode = ReadUniqueCode(entry, "shortCode", codes),
                       .Price = ReadPrice(entry.Object("currencyCosts")),
                       .MaxQuantity = entry.Integer("maxQuantity", kPositive, INT32_MAX),
                       .Disabled = entry.Flag("disabled"),
                       .StoreOnly = entry.Flag("storeOnly"),
                       .MaxEnergyBonus = entry.Integer("maxEnergyBonus", {}, 0)};
    CheckTexts(entry, {"name", "description", "tags"});
    // A loot draw names goods and currencies through the same key, so a good called GEMS could not
    // be told from the currency.
    entry.Check(!IsCurrency(good.ShortCode), "shortCode", "is a currency");
    // An empty price passes for any good; a store good must have one.
    entry.Check(good.Price.size() <= (good.StoreOnly ? 0U : 1U), "currencyCosts",
                "takes one currency, and none for a store good");
    // Without the key, MaxQuantity is INT32_MAX, so the check asks for the key itself rather than
    // for a value.
    entry.Check(!entry.Has("bundle") || !entry.Has("maxQuantity"), "maxQuantity",
                "cannot limit a bundle, which is never owned");
    return good;
}

LootDraw::Preference ReadPreference(ObjectReader& draw) {
    const std::string name = draw.Text("prefer", "any");
    if (name == "owned") return LootDraw::Preference::Owned;
    if (name == "new") return LootDraw::Preference::New;
    // The two other names have returned by now, so what is left must be "any", which is also what
    // an absent key reads as.
    draw.Check(name == "any", "prefer", R"(must be "any", "owned" or "new")");
    return LootDraw::Preference::Any;
}

LootDraw ReadLootDraw(ObjectReader& draw, ObjectReader& pools, const Configuration& config) {
    // Pools, currencies and goods are named through this one key. A pool is looked for first
    // below, so a pool that shares its name with a good hides that good.
    const std::string source = draw.Text("from");
    draw.Check(pools.Has(source) || IsCurrency(source) || Find(config.Catalogue, source), "from",
               "names no pool, currency or good");
    const auto amount = draw.Integers("amount", kPositive);
    // The size is tested first because the indexing depends on it. Equal ends are allowed: [5, 5]
    // passes, [6, 5] does not.
    draw.Check(amount.size() == 2 && amount[0] <= amount[1], "amount", "must be [least, most]");

    // A currency or a good becomes a list of one candidate, so Candidates has the same form as for
    // a pool.
    LootDraw loot{.Candidates = pools.Has(source) ? ReadGoods(pools.Object(source), config) : Goods{{source, 1}},
                  .MinAmount = amount[0],
                  .MaxAmount = amount[1],
                  .Chance = draw.Chance("chance", 1),
                  .Prefer = ReadPreference(draw)};
    draw.Check(!loot.Candidates.empty(), "from", "names an empty pool");
    draw.RejectUnknownKeys();
    return loot;
}

/// The percentage that a level line gives a target, such as 30 for "StuntPoints +30%", or 0.
double PercentOf(const std::string& line, const std::string& target) {
    // In "StuntPoints +30%" the target is found at 0, and the number begins at 0 + 11 + 2 = 13,
    // just past the plus sign. There strtod reads 30 and stops at the percent sign.
    const size_t at = line.find(target + " +");
    return at == std::string::npos ? 0 : std::strtod(line.c_str() + at + target.size() + 2, nullptr);
}

/// How much of a level bonus reaches the race, from lines such as "Speed = 0.25".
double RemapOf(const std::vector<std::string>& mapping, const std::string& target) {
    // Without a line for the target the whole bonus counts, hence 1; with several, the last one
    // wins.
    double remap = 1;
    for (const std::string& entry : mapping) {
        const size_t equals = entry.find('=');
        // The target may stand anywhere to the left of the equals sign, so a longer name that
        // contains it matches too.
        if (equals == std::string::npos || entry.substr(0, equals).find(target) == std::string::npos) continue;
        // The sign is dropped: "Speed = -0.25" also gives 0.25.
        remap = std::abs(std::strtod(entry.c_str() + equals + 1, nullptr));
    }
    return remap;
}

/// Splits a score into places, in the proportions of an ordinary driver.
PlacementTotals PlacementsFor(int64_t score, const std::vector<int64_t>& points) {
    // Each place takes an equal share of the score still left, rounded down to whole finishes, and
    // passes on the rest. With four places worth 10, 5, 3 and 1 points, a score of 1000 gives 25,
    // 50, 83 and 251: the third can use only 249 of its 250, so the last gets 251. What the last
    // place cannot divide evenly is dropped.
    PlacementTotals totals{};
    for (size_t place = 0; place < totals.size(); ++place) {
        // The divisor falls to 1 at the last place and never reaches zero.
        const int64_t share = score / static_cast<int64_t>(totals.size() - place);
        totals[place] = share / points[place];
        score -= totals[place] * points[place];
    }
    return totals;
}

}  // namespace

void ReadConstants(ObjectReader& file, Configuration& config) {
    CheckTexts(file, {"gameVersion", "mainScreenNewsType", "mainScreenNewsTitle", "mainScreenNewsContent"});
    config.SecondsPerGem = file.Integer("chestUnlockingAddGemCostForEveryNSeconds", kPositive);
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        const std::string key = fmt::format("levelUpCost{}", rarity);
        // The keys run from levelUpCost1 to levelUpCost5, each with one cost per level.
        const auto costs = file.Integers(key, kPositive);
        file.Check(costs.size() == kLevels && costs[0] == 1, key, "must have ten entries, the first being 1");
    }
    // The result is not kept here; ReadCars parses the same list again from SentConstants.
    file.Texts("levelUpValueMapping");
    file.Texts("levelUpNames");
    file.Check(file.Texts("rarityNames").size() == kRarities + 1, "rarityNames", "must have six entries");
    file.Flag("energyEnabled");
    file.Integer("analyticsMaxErrorsPerMinute", {}, 0);
    config.SentConstants = file.Raw();
}

void ReadCatalogue(ObjectReader& file, Configuration& config) {
    auto entries = file.Objects("goods");
    std::set<std::string> codes;
    // Entry i becomes element i of the catalogue. The second loop relies on that pairing, so the
    // catalogue must be empty when this starts.
    for (ObjectReader& entry : entries) config.Catalogue.push_back(ReadCatalogueGood(entry, codes));

    // Bundles come second, since they may name goods further down.
    for (size_t i = 0; i < entries.size(); ++i) {
        config.Catalogue[i].Bundle = ReadGoods(entries[i].Object("bundle"), config);
        // This has to wait until the bundle has been read, the last key that a good can have.
        entries[i].RejectUnknownKeys();
        Json& sent = config.SentCatalogue.emplace_back(entries[i].Raw());
        // Only the element in SentCatalogue loses these keys. The reference must not be kept
        // beyond this round, as the next emplace_back may move the elements.
        for (const char* serverOnly : {"bundle", "storeOnly", "maxEnergyBonus"}) sent.erase(serverOnly);
    }
}

void ReadCars(ObjectReader& file, Configuration& config) {
    std::set<std::string> paths;
    double levelStuntPercent = 0;
    for (ObjectReader& path : file.Objects("paths")) {
        ReadUniqueCode(path, "ShortCode", paths);
        const auto levels = path.Texts("Levels");
        // Element 0 sums up the finished path, and one element for each level follows, eleven in
        // all.
        path.Check(levels.size() == kLevels + 1, "Levels", "must have the final result and ten levels");
        // Keeps the largest bonus of any path, or 0 when no path raises stunt points.
        levelStuntPercent = std::max(levelStuntPercent, PercentOf(levels[0], "StuntPoints"));
        path.RejectUnknownKeys();
    }
    config.SentLists["carLevelUps"] = file.Member("paths");

    std::set<std::string> codes;
    for (ObjectReader& car : file.Objects("cars")) {
        const std::string code = ReadUniqueCode(car, "ShortCode", codes);
        car.Check(code.starts_with("CAR_") && Find(config.Catalogue, code), "ShortCode",
                  "must begin with CAR_ and be in the catalogue");
        car.Check(paths.contains(car.Text("LevelUpPath")), "LevelUpPath", "names no path");
        car.Texts("BaselineSpecs");
        config.Cars.push_back({.ShortCode = code,
                               .Unlockable = car.Flag("unlockable"),
                               .TopSpeedMph = car.Number("topSpeedMph", 1, kFastestConceivableMph),
                               .StuntPointsMultiplier = car.Number("stuntPointsMultiplier", 0, kLargestMultiplier)});
        car.RejectUnknownKeys();
        Json& sent = config.SentLists["carBackendConfigurations"].emplace_back(car.Raw());
        for (const char* serverOnly : {"unlockable", "topSpeedMph", "stuntPointsMultiplier"}) sent.erase(serverOnly);
    }

    // The maximum of an empty range is undefined, so this must come before both calls of max
    // below.
    file.Check(!config.Cars.empty(), "cars", "must name at least one car");
    const double fastest = std::ranges::max(config.Cars, {}, &CarRules::TopSpeedMph).TopSpeedMph;
    // A fastest car of 100 mph gives 44.704 metres per second.
    config.TopSpeedMetresPerSecond = fastest * kMetresPerSecondPerMph;
    // With a best bonus of 30 percent and a mapping of 0.5, this is 1 + 0.3 * 0.5 = 1.15.
    const double levelStunts =
        1 + levelStuntPercent / 100 *
                RemapOf(ObjectReader(config.SentConstants, "").Texts("levelUpValueMapping"), "StuntPoints");
    config.Stunts.LevelMultiplier = levelStunts;
    // The best path and the best car are chosen separately, even if that car follows another path,
    // so no real pairing exceeds the product. A car multiplier of 2 turns 1.15 into 2.3.
    config.Stunts.Multiplier =
        levelStunts * std::ranges::max(config.Cars, {}, &CarRules::StuntPointsMultiplier).StuntPointsMultiplier;
}

void ReadEconomy(ObjectReader& file, Configuration& config) {
    config.StarterGoods = ReadGoods(file.Object("starterGoods"), config);
    config.BaseMaxEnergy = file.Integer("maxEnergy", kPositive);
    // Kept in milliseconds: 300 in the file becomes 300000.
    config.EnergyIntervalMs = file.Integer("secondsPerEnergy", kPositive) * 1000;
    config.OfferChance = file.Chance("offerChance", 0);
    for (const ObjectReader& offer : file.Objects("offers")) config.Offers.push_back(ReadGoods(offer, config));
    // Offers with a chance of 0 are accepted, but a chance without offers would have nothing to
    // pick from.
    file.Check(config.OfferChance == 0 || !config.Offers.empty(), "offers", "is empty although they have a chance");
}

void ReadChests(ObjectReader& file, Configuration& config) {
    ObjectReader pools = file.Object("pools");
    std::set<std::string> codes;
    for (ObjectReader& entry : file.Objects("chests")) {
        ChestRules chest{.ShortCode = ReadUniqueCode(entry, "ShortCode", codes),
                         .UnlockSeconds = entry.Integer("unlockSeconds", kPositive)};
        // A pool is turned into goods only when a draw names it, and anew for each such draw.
        for (ObjectReader& draw : entry.Objects("loot")) chest.Loot.push_back(ReadLootDraw(draw, pools, config));
        // The chance must equal 1.0 exactly, so 0.99 does not count. A draw without the key reads
        // as 1 and meets this, while an empty loot list fails.
        entry.Check(std::ranges::count(chest.Loot, 1.0, &LootDraw::Chance) > 0, "loot", "needs a draw that is certain");
        CheckTexts(entry, {"VisualImageName", "Title", "Description"});
        entry.RejectUnknownKeys();
        // The chest is moved from here, so nothing below may use it.
        config.Chests.push_back(std::move(chest));

        Json& sent = config.SentLists["rewardChestVisualConfigurations"].emplace_back(entry.Raw());
        for (const char* serverOnly : {"unlockSeconds", "loot"}) sent.erase(serverOnly);
    }
}

void ReadLeaderboard(ObjectReader& file, Configuration& config) {
    config.PlacementPoints = file.Integers("placementPoints", kPositive);
    // PlacementsFor indexes and divides by these entries, so they are checked before the loop
    // below; kPositive keeps zero out of them.
    file.Check(config.PlacementPoints.size() >= kCountedPlaces, "placementPoints", "must have at least four entries");
    ObjectReader rivals = file.Object("rivals");
    for (const std::string& name : rivals.Keys()) {
        const int64_t score = rivals.Integer(name);
        config.Rivals.push_back({name, score, PlacementsFor(score, config.PlacementPoints)});
    }
}

}  // namespace Server::Sections
