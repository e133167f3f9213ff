/*
 * Builds the Configuration from a folder of JSON files and offers the small readers that the
 * sections share. Load runs one section reader per file over the same object, in a fixed order,
 * and then adds the seed ghosts. A failed check throws, so no half-read configuration is returned.
 */
#include "server/config/configuration.h"

#include "engine/base/files.h"
#include "server/config/sections.h"

namespace Server {
namespace {

template <typename Reader>
void ReadFile(const std::filesystem::path& path, Reader read) {
    const Json contents = Engine::ReadJsonFile(path);
    ObjectReader file(contents, path.string() + ": ");
    // The path given to the reader above starts its messages. Unknown keys are rejected last, once
    // the section has asked for the keys that it knows.
    read(file);
    file.RejectUnknownKeys();
}

void ReadGhostFolder(const std::filesystem::path& folder, Configuration& config) {
    // The folder is optional; without it there are no seed ghosts.
    if (!std::filesystem::is_directory(folder)) return;
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
        if (path.extension() != ".json") continue;
        // The file's name without its extension is the road: "harbour.json" fills
        // SeedGhosts["harbour"].
        ReadFile(path,
                 [&](ObjectReader& file) { config.SeedGhosts[path.stem()] = Sections::ReadSeedGhosts(file, config); });
    }
}

}  // namespace

Configuration Configuration::Load(const std::filesystem::path& folder) {
    using Section = std::pair<const char*, void (*)(ObjectReader&, Configuration&)>;
    // The order matters: card rewards, for one, are checked against the catalogue, so cards.json
    // must come after catalogue.json.
    constexpr Section kSections[] = {{"constants.json", Sections::ReadConstants},
                                     {"catalogue.json", Sections::ReadCatalogue},
                                     {"cars.json", Sections::ReadCars},
                                     {"economy.json", Sections::ReadEconomy},
                                     {"chests.json", Sections::ReadChests},
                                     {"tracks.json", Sections::ReadTracks},
                                     {"cards.json", Sections::ReadCards},
                                     {"stunts.json", Sections::ReadStunts},
                                     {"leaderboard.json", Sections::ReadLeaderboard}};

    Configuration config;
    for (const Section& section : kSections) {
        ReadFile(folder / section.first, [&](ObjectReader& file) { section.second(file, config); });
    }
    // Comes last, as the ghost reader is handed the configuration to consult.
    ReadGhostFolder(folder / "ghosts", config);
    return config;
}

std::filesystem::path Configuration::DefaultFolder() {
    return Engine::AssetRoots().front() / "backend";
}

namespace Sections {

Goods ReadGoods(ObjectReader bag, const Configuration& config) {
    Goods goods;
    for (const std::string& code : bag.Keys()) {
        bag.Check(IsCurrency(code) || Find(config.Catalogue, code), code, "is neither a currency nor in the catalogue");
        goods.emplace_back(code, bag.Integer(code, {.Min = 1}));
    }
    return goods;
}

// Needs no configuration, unlike ReadGoods, so it also works before the catalogue is read. An
// empty bag gives an empty price.
Goods ReadPrice(ObjectReader bag) {
    Goods price;
    for (const std::string& code : bag.Keys()) {
        bag.Check(IsCurrency(code), code, "is not a currency");
        price.emplace_back(code, bag.Integer(code, {.Min = 1}));
    }
    return price;
}

std::string ReadUniqueCode(ObjectReader& record, const std::string& key, std::set<std::string>& seen) {
    std::string code = record.Text(key);
    // An empty code is refused before it reaches the set. Codes are unique within one set only, so
    // lists read with different sets may share a code.
    record.Check(!code.empty() && seen.insert(code).second, key, "must be unique and not empty");
    return code;
}

void CheckTexts(ObjectReader& record, std::initializer_list<const char*> keys) {
    // The empty default lets a text be absent. The value is dropped, as clients get the file's own
    // JSON.
    for (const char* key : keys) record.Text(key, "");
}

}  // namespace Sections
}  // namespace Server
