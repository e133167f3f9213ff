#pragma once

#include "server/config/configuration.h"
#include "server/object_reader.h"

/// The readers of the configuration's files. Each may refer to what those above it have read.
namespace Server::Sections {

void ReadConstants(ObjectReader& file, Configuration& config);
void ReadCatalogue(ObjectReader& file, Configuration& config);
void ReadCars(ObjectReader& file, Configuration& config);
void ReadEconomy(ObjectReader& file, Configuration& config);
void ReadChests(ObjectReader& file, Configuration& config);
void ReadTracks(ObjectReader& file, Configuration& config);
void ReadCards(ObjectReader& file, Configuration& config);
void ReadStunts(ObjectReader& file, Configuration& config);
void ReadLeaderboard(ObjectReader& file, Configuration& config);
std::vector<Ghost> ReadSeedGhosts(ObjectReader& file, const Configuration& config);

/// Positive amounts of currencies and of goods in the catalogue.
Goods ReadGoods(ObjectReader bag, const Configuration& config);
Goods ReadPrice(ObjectReader bag);

/// Reads a record's short code, which must differ from those in `seen`, and adds it to them.
std::string ReadUniqueCode(ObjectReader& record, const std::string& key, std::set<std::string>& seen);

/// Checks the type of texts that are only passed on to clients.
void CheckTexts(ObjectReader& record, std::initializer_list<const char*> keys);

}  // namespace Server::Sections
