#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/storage/player.h"

namespace SQLite {
class Database;
}

namespace Server {

/// In bytes of UTF-8; the oldest error logs go first.
struct StorageLimits {
    int64_t ErrorLogBytesPerPlayer = 256 << 10;
    int64_t ErrorLogBytesInAll = int64_t{256} << 20;
};

/// The disk that holds the database is full. What failed has changed nothing, and freeing space fixes it.
struct DiskFull : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The backend's database. Device IDs and session tokens are credentials, so only their hashes are stored.
/// For one thread at a time; any number of processes may share the file.
class Storage {
public:
    enum class Access { Read, Write };

    /// A new file starts with the rivals. Throws one sentence, leaving the file as it is, when it cannot be used.
    Storage(const std::filesystem::path& file, const std::vector<Rival>& rivals, StorageLimits limits = {});
    ~Storage();

    /// Writes a consistent copy of the whole database to that file, which holds either its old or its new copy
    /// however this ends. Throws when it cannot.
    void BackUp(const std::filesystem::path& copy);

    /// Runs `work` as one transaction: on the disk when this returns, and undone if it throws. Throws DiskFull when it
    /// could not be written for want of space.
    void Transact(Access access, const std::function<void()>& work);

    std::optional<Player> FindByDevice(const std::string& deviceId);
    /// Only a session used at `usedSinceMs` or later counts.
    std::optional<Player> FindBySession(const std::string& token, int64_t usedSinceMs);
    /// When the session was last marked as used, which happens at most once in `granularityMs`.
    std::optional<int64_t> SessionLastUsed(const std::string& token);
    void MarkSessionUsed(const std::string& token, int64_t nowMs, int64_t granularityMs);

    /// Sets the player's Id. Rivals have no device.
    void Insert(Player& player, const std::optional<std::string>& deviceId);
    void Save(const Player& player);
    /// Whether a player other than this one, or a rival, has a name of that confusable skeleton.
    bool IsNameLookAlikeTaken(const Player& player, const std::string& skeleton);
    void Delete(const Player& player);

    /// Ends the player's oldest session when there are too many.
    void AddSession(const Player& player, const std::string& token, int64_t nowMs);

    /// From 1, by the score last saved, ties going to the older player. None for an unranked player.
    std::optional<int64_t> RankOf(const Player& player);
    int64_t RankedCount();
    std::vector<Player> TopPlayers(int count);

    /// Of a ghost, what choosing it among others takes, without its recording.
    struct GhostTime {
        int64_t Id = 0;
        int64_t TimeMs = 0;
    };
    /// Of the newest ghosts that other players have left on a road, one each.
    std::vector<GhostTime> GhostTimesOfOthers(const Player& player, const std::string& road, int newest);
    std::optional<Ghost> GhostById(int64_t id);
    std::optional<Ghost> GhostOf(const Player& player, const std::string& road);
    void ReplaceGhost(const Player& player, const std::string& road, const Ghost& ghost);

    /// False when the order was already recorded.
    bool RecordOrder(const std::string& orderId);

    /// Keeps the player's latest few, within the limits.
    void AddErrorLog(const Player& player, int64_t timeMs, const std::string& log);
    int64_t ErrorLogBytes();

private:
    std::unique_ptr<SQLite::Database> db;
    StorageLimits limits;
};

}  // namespace Server
